/*
 * Draws the list of primitives once for each camera view that can be seen, with one shader program
 * for all of them. Draw clears the buffer, picks and orders the views, and hands each to DrawView,
 * which clears its own rectangle, sets the camera and light values, and draws opaque items before
 * see-through ones. Each view draws over the earlier ones, so the order of the cameras decides
 * what ends up on top. The renderer needs the same current context from construction to
 * destruction.
 */
#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <GL/gl.h>
#include <GL/glext.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/RenderSettings.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace sniper::desktop {

namespace {

// Passes the world position on for the fog distance, and turns the normal with its own matrix,
// since uModel would tilt it under uneven scaling.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormal * aNormal;
    gl_Position = uViewProj * world;
}
)";

// Light is ambient plus up to 0.75 from the sun, and a face turned away gets 0.35 of that, so it
// keeps some shape. With ambient 0.3, facing the sun gives 1.05 times the colour and facing
// straight away 0.5625. Fog grows with distance: density 0.01 at 100 units hides about 63 percent.
// Even without fog a light haze builds up to 0.35 at uFogEnd, half of that at half the distance.
const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEye;
uniform vec3 uSun;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = abs(dot(n, uSun)) * (dot(n, uSun) > 0.0 ? 1.0 : 0.35);
    vec3 lit = uColor.rgb * (uAmbient + vec3(0.75) * diffuse);
    float d = distance(vWorld, uEye);
    float fog = uFogDensity > 0.0 ? 1.0 - exp(-d * uFogDensity) : 0.0;
    fog = max(fog, 0.35 * clamp(d / uFogEnd, 0.0, 1.0));
    fragColor = vec4(mix(lit, uFogColor, clamp(fog, 0.0, 1.0)), uColor.a);
}
)";

// Returns the compiled shader, or throws with the driver's log; the picture taker reports that
// text as its error.
unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader: ") + log);
    }
    return shader;
}

/// The world as seen from the camera, in the GL's eye space (looking along -z).
Matrix4 ViewMatrix(const Camera& camera) {
    const Transform* t = camera.transform();
    const Matrix4 world = glm::translate(Matrix4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The camera looks along its own +z while the GL looks along -z, so z is mirrored after the
    // inverse: a point 5 units ahead ends up at z = -5. The camera's scale is left out, as it
    // would distort the view.
    return glm::scale(Matrix4(1.0f), {1, 1, -1}) * glm::inverse(world);
}

bool CoversScreen(const Camera& c) {
    return c.rect.x <= 0 && c.rect.y <= 0 && c.rect.x + c.rect.width >= 1 && c.rect.y + c.rect.height >= 1;
}

}  // namespace

SceneRenderer::SceneRenderer() {
    const unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked here; the GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    // These names must match the shader text. An unknown name gives -1, and the GL silently
    // ignores values set on it.
    uViewProj_ = glGetUniformLocation(program_, "uViewProj");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uNormal_ = glGetUniformLocation(program_, "uNormal");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uEye_ = glGetUniformLocation(program_, "uEye");
    uSun_ = glGetUniformLocation(program_, "uSun");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uFogColor_ = glGetUniformLocation(program_, "uFogColor");
    uFogDensity_ = glGetUniformLocation(program_, "uFogDensity");
    uFogEnd_ = glGetUniformLocation(program_, "uFogEnd");
    meshes_ = std::make_unique<GlMeshes>();
}

SceneRenderer::~SceneRenderer() {
    meshes_.reset();
    glDeleteProgram(program_);
}

// Takes the enabled cameras and returns those worth drawing, from back to front.
std::vector<Camera*> SceneRenderer::ViewsToDraw(const std::vector<Camera*>& enabled) {
    std::vector<Camera*> views;
    for (Camera* c : enabled) {
        bool riding = false;
        for (Camera* other : enabled)
            if (other != c && c->transform()->IsChildOf(other->transform())) riding = true;
        if (!riding) views.push_back(c);
    }
    // Lower depth is drawn first, and cameras of equal depth keep the order they came in.
    std::stable_sort(views.begin(), views.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Looks from the front for a view that fills the screen and drops what it would hide. With
    // full views at depths 0 and 1 and a half view at 2, the one at 0 goes. If none fills the
    // screen, all stay.
    for (std::size_t i = views.size(); i-- > 0;)
        if (CoversScreen(*views[i])) {
            views.erase(views.begin(), views.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    return views;
}

void SceneRenderer::Draw(const SceneDrawList& list, const std::vector<Camera*>& cameras,
                         const RenderSettings& settings, int width, int height) {
    glViewport(0, 0, width, height);
    // Parts of the screen that no camera covers stay black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program_);
    glEnable(GL_DEPTH_TEST);
    // Both sides of a triangle are drawn: opposite box faces are wound in opposite directions, and
    // a plane can be seen from below.
    glDisable(GL_CULL_FACE);
    for (Camera* camera : ViewsToDraw(cameras)) DrawView(list, *camera, settings, width, height);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

void SceneRenderer::DrawView(const SceneDrawList& list, const Camera& camera, const RenderSettings& settings,
                             int width, int height) {
    const int x = static_cast<int>(std::lround(camera.rect.x * width));
    const int y = static_cast<int>(std::lround(camera.rect.y * height));
    // At least one pixel each way, so that the aspect ratio below never divides by zero.
    const int w = std::max(1, static_cast<int>(std::lround(camera.rect.width * width)));
    const int h = std::max(1, static_cast<int>(std::lround(camera.rect.height * height)));
    // The viewport keeps the full rectangle even where it leaves the screen, so the picture slides
    // off rather than being squeezed. A view at x = -640, 1280 wide, on a 1280 screen clears only
    // pixels 0 to 640.
    glViewport(x, y, w, h);
    // Only the on-screen part of the view is cleared: a view pushed half off screen (the
    // split briefing) must not paint its sky over the rest of the picture.
    const int left = std::clamp(x, 0, width), right = std::clamp(x + w, 0, width);
    const int bottom = std::clamp(y, 0, height), top = std::clamp(y + h, 0, height);
    if (right <= left || top <= bottom) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, right - left, top - bottom);
    // Also used as the fog colour, so distant shapes fade into the background.
    const Vector3 sky = settings.fog ? Vector3(settings.fogColor) : Vector3(0.55f, 0.62f, 0.7f);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // The projection needs a near plane above zero, a far plane beyond it, and an angle strictly
    // between 0 and 180 degrees; out-of-range camera values are pulled into range.
    const float nearPlane = std::max(camera.nearClipPlane, 0.01f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane + 1);
    const Matrix4 proj = glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)),
                                          static_cast<float>(w) / static_cast<float>(h), nearPlane, farPlane);
    const Matrix4 viewProj = proj * ViewMatrix(camera);
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    const Vector3 eye = camera.transform()->position();
    glUniform3fv(uEye_, 1, glm::value_ptr(eye));
    const Vector3 sun = glm::normalize(Vector3(-0.4f, 0.8f, -0.45f));
    glUniform3fv(uSun_, 1, glm::value_ptr(sun));
    // A floor of 0.3 per channel keeps shapes visible in scenes with little or no ambient light.
    const Vector3 ambient = glm::max(Vector3(settings.ambientLight), Vector3(0.3f));
    glUniform3fv(uAmbient_, 1, glm::value_ptr(ambient));
    glUniform3fv(uFogColor_, 1, glm::value_ptr(sky));
    glUniform1f(uFogDensity_, settings.fog ? settings.fogDensity : 0.0f);
    // The haze reaches its full strength by 600 units at the latest, even if the camera sees
    // further.
    glUniform1f(uFogEnd_, std::min(farPlane, 600.0f));

    // Opaque first; see-through shapes after, blended, without hiding what is behind them.
    for (int pass = 0; pass < 2; ++pass) {
        const bool blended = pass == 1;
        if (blended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // See-through shapes are still tested against depth but do not write it, so opaque
            // shapes in front hide them.
            glDepthMask(GL_FALSE);
        }
        for (const DrawItem& item : list.items()) {
            // Each item passes this test in exactly one pass, with alpha 0.999 as the border.
            if ((item.color.w < 0.999f) != blended) continue;
            glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(item.model));
            // The inverse transpose keeps normals at right angles to stretched surfaces; the
            // shader then restores their length.
            const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
            glUniform4fv(uColor_, 1, glm::value_ptr(item.color));
            meshes_->Draw(item.primitive);
        }
    }
    // Must be on again before the next view, since clearing the depth buffer obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace sniper::desktop
