#pragma once
// `sniper shot`: plays the run at the runner's fixed step with no window on the screen,
// then draws its last frame offscreen, at the asked size, and saves it as a PNG.
#include <memory>

#include "app/FrameDriver.h"
#include "app/FrontEnds.h"

namespace sniper::desktop {

class GlWindow;

class PictureDriver : public app::FrameDriver {
public:
    explicit PictureDriver(const app::PictureRequest& request);
    ~PictureDriver() override;

    bool Attach(Engine& engine, std::ostream& err) override;
    std::optional<double> NextFrame(Engine&) override { return 0.0; }
    bool fixedStep() const override { return true; }
    int Finish(Engine& engine, std::ostream& err) override;
    void Detach() override;

private:
    app::PictureRequest request_;
    std::unique_ptr<GlWindow> window_;
};

}  // namespace sniper::desktop
