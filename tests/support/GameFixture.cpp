/*
 * Sets up an offline engine over the project's content and drives it frame by frame for component
 * tests. The engine and its trace recorder are built first, then the constructor body installs the
 * services. Load and Spawn report content errors as non-fatal failures and still return, so a
 * caller must check the pointer before using it.
 */
#include "support/GameFixture.h"

#include "app/Services.h"
#include "platform/scene/ContentLibrary.h"

namespace sniper::test {

namespace {
EngineOptions GameOptions() {
    EngineOptions o;
    o.contentDir = SNIPER_CONTENT_DIR;
    return o;
}
}  // namespace

GameFixture::GameFixture() : engine(GameOptions()) {
    app::ServiceOptions services;
    services.memoryMb = 4096;
    services.offline = true;
    app::InstallPlatformServices(engine, services);
}

GameFixture::~GameFixture() = default;

GameObject* GameFixture::Load(const std::string& yaml) {
    std::vector<ContentError> errors;
    GameObject* root = engine.content().LoadObjectFromText(yaml, nullptr, &errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    return root;
}

GameObject* GameFixture::Spawn(const std::string& templateName) {
    TemplateAsset* asset = engine.content().FindTemplate(templateName);
    EXPECT_TRUE(asset) << "no template " << templateName;
    if (!asset) return nullptr;
    std::vector<ContentError> errors;
    GameObject* root = engine.content().InstantiateTemplate(*asset, nullptr, &errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    return root;
}

void GameFixture::LoadScene(const std::string& name) {
    EXPECT_TRUE(engine.scenes().LoadNow(name)) << "no scene " << name;
}

void GameFixture::Advance(float seconds, float dt) {
    // The half-frame margin absorbs rounding in the summed t: 0.1 s at 1/60 runs six frames, as
    // 5/60 lies below 0.0917 and 6/60 above it.
    for (float t = 0; t < seconds - dt * 0.5f; t += dt) engine.Frame(dt);
}

void GameFixture::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
}

}  // namespace sniper::test
