/*
 * Base for camera tests, which installs the camera service before a test body can add a camera.
 */
#pragma once
// An engine with the camera service and a recorder.

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraService.h"
#include "platform/engine/Engine.h"

namespace sniper {

class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() : trace(engine.trace()) { InstallCamera(engine); }

    Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* go = CreateGameObject(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }

    // Keep the engine above trace, which is built from it: members are constructed in this order.
    Engine engine;
    TraceRecorder trace;
};

}  // namespace sniper
