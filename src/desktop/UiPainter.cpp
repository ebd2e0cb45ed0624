/*
 * Paints the collected UI nodes with Dear ImGui's draw lists, in the order the scene holds them.
 * Paint opens an ImGui frame, sends each node through PaintNode, adds the ad banners on top and
 * renders the result. PaintNode turns the node's rectangle into a top-down Box and hands it to the
 * helper for each part the node has: Picture, SliderBar, ToggleMark, Words. Picture chooses a
 * drawing from the sprite's pixels or name. The ImGui context and both backends live as long as
 * the painter.
 */
#include "desktop/UiPainter.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>

#include <SDL2/SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/adsdk/AdNetwork.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace sniper::desktop {

namespace {

constexpr float kFontPixels = 40.0f;  // the atlas size; texts scale from it
constexpr float kPi = 3.14159265f;

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
Color Tinted(const Color& base, const Color& tint) { return base * tint; }

/// A rectangle in ImGui's frame (top-left origin, y down).
struct Box {
    ImVec2 min, max;
    float w() const { return max.x - min.x; }
    float h() const { return max.y - min.y; }
    ImVec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
};

// Screen rectangles count y up from the bottom, ImGui counts down from the top. With a height of
// 720, a rectangle at y 100 and 50 high gets top 570 and bottom 620.
Box ToBox(const ScreenRect& r, int height) {
    const float top = static_cast<float>(height) - (r.min.y + r.size.y);
    return {{r.min.x, top}, {r.min.x + r.size.x, top + r.size.y}};
}

/// "skip_level_video_button" → "SKIP LEVEL VIDEO".
std::string LabelOf(const std::string& sprite) {
    std::string name = sprite;
    // Suffixes are tried once each in this order, so "play_image_button" loses both endings while
    // "play_button_image" loses only the last. The length test keeps a name that is nothing but a
    // suffix.
    for (const char* suffix : {"_button", "_btn", "_image", "_img"})
        if (name.size() > std::strlen(suffix) && name.ends_with(suffix)) name.resize(name.size() - std::strlen(suffix));
    // The cast to unsigned char matters because toupper is undefined for negative values, which
    // bytes of accented letters can be.
    for (char& c : name) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

/// A steady colour for a sprite name, so each kind of button keeps its look.
Color HueOf(const std::string& name) {
    // Equal names hash alike within a run, and only the hue varies, so the plates share one
    // saturation and brightness.
    const std::size_t h = std::hash<std::string>{}(name);
    const float hue = static_cast<float>(h % 360) / 360.0f;
    float r, g, b;
    ImGui::ColorConvertHSVtoRGB(hue, 0.55f, 0.75f, r, g, b);
    return {r, g, b, 1};
}

void CenteredText(ImDrawList* dl, ImFont* font, float size, const Box& box, const std::string& text, ImU32 col) {
    const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    const ImVec2 c = box.center();
    dl->AddText(font, size, {c.x - ts.x * 0.5f, c.y - ts.y * 0.5f}, col, text.c_str());
}

void Scope(ImDrawList* dl, const Box& box, const Color& tint, bool assault) {
    const ImVec2 c = box.center();
    const float r = 0.47f * std::min(box.w(), box.h());
    // Only the tint's alpha is used: the surround stays black but fades with the image.
    const ImU32 black = ToU32(Tinted({0, 0, 0, 1}, {1, 1, 1, tint.a}));
    // The dark surround: the bands beside the lens and a thick ring out to its corners.
    dl->AddRectFilled(box.min, {c.x - r, box.max.y}, black);
    dl->AddRectFilled({c.x + r, box.min.y}, box.max, black);
    // The stroke below spans from r - 2 to 1.6r. That reaches past the corners of the lens square,
    // at about 1.41r, and overlaps the lens edge so no gap shows.
    const float ring = r * 0.6f;
    dl->AddCircle(c, r + ring * 0.5f - 1, black, 96, ring + 2);
    if (assault) {
        dl->AddCircle(c, r * 0.12f, IM_COL32(255, 40, 40, 220), 48, 2.5f);
        dl->AddCircleFilled(c, 3.0f, IM_COL32(255, 40, 40, 255));
        return;
    }
    // Thick hairs stop 0.08r short of the centre and thin ones cross it out to 0.3r, which keeps
    // the aiming point fine.
    const ImU32 line = IM_COL32(0, 0, 0, 230);
    dl->AddLine({c.x - r, c.y}, {c.x - r * 0.08f, c.y}, line, 2.0f);
    dl->AddLine({c.x + r * 0.08f, c.y}, {c.x + r, c.y}, line, 2.0f);
    dl->AddLine({c.x, c.y - r}, {c.x, c.y - r * 0.08f}, line, 2.0f);
    dl->AddLine({c.x, c.y + r * 0.08f}, {c.x, c.y + r}, line, 2.0f);
    dl->AddLine({c.x - r * 0.3f, c.y}, {c.x + r * 0.3f, c.y}, line, 1.0f);
    dl->AddLine({c.x, c.y - r * 0.3f}, {c.x, c.y + r * 0.3f}, line, 1.0f);
    // Dots sit every 0.07r, the last at 0.28r, just inside the thin cross. None are drawn above
    // the centre.
    for (int i = 1; i <= 4; ++i) {
        const float o = r * 0.07f * static_cast<float>(i);
        dl->AddCircleFilled({c.x + o, c.y}, 2.0f, line);
        dl->AddCircleFilled({c.x - o, c.y}, 2.0f, line);
        dl->AddCircleFilled({c.x, c.y + o}, 2.0f, line);
    }
    // The rim comes last so that it covers the outer ends of the hairs.
    dl->AddCircle(c, r, IM_COL32(20, 20, 20, 255), 96, 3.0f);
}

/// The tutorial's pointers: outlines ring the control they point out, an arrow points
/// down at it, the hand and the swipe show the gesture.
bool TutorialMark(ImDrawList* dl, const std::string& name, const Box& box, const Color& tint) {
    const ImU32 col = ToU32(Tinted({1, 0.85f, 0.2f, 0.95f}, tint));
    const ImVec2 c = box.center();
    // Half the shorter side, so the marks keep their proportions in a long box; only the outline
    // follows the box itself.
    const float s = 0.5f * std::min(box.w(), box.h());
    if (name.ends_with("outline")) {
        dl->AddRect(box.min, box.max, col, s * 0.3f, 0, std::max(3.0f, s * 0.08f));
    } else if (name.ends_with("arrow")) {
        dl->AddTriangleFilled({c.x - s * 0.8f, c.y - s * 0.3f}, {c.x + s * 0.8f, c.y - s * 0.3f}, {c.x, c.y + s * 0.8f}, col);
        dl->AddRectFilled({c.x - s * 0.3f, c.y - s * 0.9f}, {c.x + s * 0.3f, c.y - s * 0.3f}, col);
    } else if (name.ends_with("hand")) {
        dl->AddCircleFilled(c, s * 0.55f, ToU32(Tinted({1, 1, 1, 0.85f}, tint)), 32);
        dl->AddCircle(c, s * 0.8f, col, 32, std::max(2.0f, s * 0.08f));
    } else if (name.ends_with("swipe")) {
        dl->AddLine({c.x - s, c.y}, {c.x + s, c.y}, col, std::max(3.0f, s * 0.1f));
        dl->AddTriangleFilled({c.x - s * 1.2f, c.y}, {c.x - s * 0.8f, c.y - s * 0.3f}, {c.x - s * 0.8f, c.y + s * 0.3f}, col);
        dl->AddTriangleFilled({c.x + s * 1.2f, c.y}, {c.x + s * 0.8f, c.y - s * 0.3f}, {c.x + s * 0.8f, c.y + s * 0.3f}, col);
    } else {
        // Sends Picture on to its later cases, so a tutorial sprite with another ending still gets
        // drawn.
        return false;
    }
    return true;
}

void Warning(ImDrawList* dl, ImFont* font, const Box& box, const Color& tint) {
    const ImVec2 c = box.center();
    const float s = 0.45f * std::min(box.w(), box.h());
    dl->AddTriangleFilled({c.x, c.y - s}, {c.x + s, c.y + s * 0.8f}, {c.x - s, c.y + s * 0.8f},
                          ToU32(Tinted({1, 0.8f, 0.1f, 1}, tint)));
    // The text box starts below the triangle's upper part, which puts the mark where the triangle
    // is wide enough for it.
    CenteredText(dl, font, s, {{c.x - s, c.y - s * 0.3f}, {c.x + s, c.y + s * 0.8f}}, "!", IM_COL32(0, 0, 0, 255));
}

/// A partly drawn picture: the part `fill` of the box along its fill method.
void Filled(ImDrawList* dl, const Box& box, const Color& color, ImageFillMethod method, float fill) {
    const ImU32 col = ToU32(color);
    switch (method) {
    case ImageFillMethod::Horizontal: dl->AddRectFilled(box.min, {box.min.x + box.w() * fill, box.max.y}, col); break;
    // Fills upwards: y grows downwards here, so the filled part hangs on box.max.y and its top
    // edge moves.
    case ImageFillMethod::Vertical: dl->AddRectFilled({box.min.x, box.max.y - box.h() * fill}, box.max, col); break;
    case ImageFillMethod::Radial: {
        const float r = 0.5f * std::min(box.w(), box.h());
        if (fill <= 0) break;
        // The angle starts at the top and grows clockwise because y points down. A fill of 0.25
        // ends at angle 0, the right-hand side. The stroke makes it a ring from 0.75r to 0.95r.
        dl->PathArcTo(box.center(), r * 0.85f, -kPi / 2, -kPi / 2 + 2 * kPi * fill, 64);
        dl->PathStroke(col, 0, r * 0.2f);
        break;
    }
    case ImageFillMethod::None: dl->AddRectFilled(box.min, box.max, col); break;
    }
}

// The first case that fits decides, so the order matters. Pixels beat the name, the scope, warning
// and tutorial drawings ignore the fill method, and a partly filled background is drawn as a plain
// fill instead of the gradient. The labelled plate takes what is left.
void Picture(ImDrawList* dl, ImFont* font, SpriteTextures& textures, const UiNode& n, const Box& box) {
    const Image& img = *n.image;
    Color tint = img.color;
    if (n.dimmed) tint *= Color(0.5f, 0.5f, 0.5f, 0.8f);
    // An invisible image stops here, before its pixels would be uploaded as a texture.
    if (tint.a <= 0.001f) return;
    // A downloaded picture is drawn as it is, stretched over its rectangle.
    if (const unsigned tex = textures.Texture(img.sprite.sharedPixels())) {
        dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex)), box.min, box.max, {0, 0}, {1, 1}, ToU32(tint));
        return;
    }
    const std::string& name = img.sprite.name();
    // Without a name there is nothing to choose a look by, so the image is a plain panel in its
    // own colour, and it still honours its fill.
    if (name.empty()) {
        Filled(dl, box, tint, img.fillMethod, img.fillAmount());
        return;
    }
    if (name.starts_with("scope_")) return Scope(dl, box, tint, name == "scope_assault");
    if (name == "warning") return Warning(dl, font, box, tint);
    if (name.starts_with("tutorial_") && TutorialMark(dl, name, box, tint)) return;
    if (img.fillMethod != ImageFillMethod::None) return Filled(dl, box, Tinted({1, 1, 1, 0.9f}, tint), img.fillMethod, img.fillAmount());
    if (name.ends_with("background")) {
        // ImGui takes the corner colours clockwise from the upper left, hence top twice and then
        // bottom twice.
        const ImU32 top = ToU32(Tinted({0.12f, 0.16f, 0.22f, 1}, tint)), bottom = ToU32(Tinted({0.04f, 0.05f, 0.08f, 1}, tint));
        dl->AddRectFilledMultiColor(box.min, box.max, top, top, bottom, bottom);
        return;
    }
    // Any other sprite: a rounded plate in its own colour, labelled with its name.
    const float round = std::min(box.w(), box.h()) * 0.18f;
    dl->AddRectFilled(box.min, box.max, ToU32(Tinted(HueOf(name), tint)), round);
    dl->AddRect(box.min, box.max, ToU32(Tinted({1, 1, 1, 0.6f}, tint)), round, 0, 2.0f);
    // A node with its own text gets no label, since Words draws over the same box afterwards.
    if (!n.text) {
        const std::string label = LabelOf(name);
        const float size = std::clamp(box.h() * 0.32f, 8.0f, 48.0f);
        const float fit = font->CalcTextSizeA(size, FLT_MAX, 0.0f, label.c_str()).x;
        // Shrinks the label to 90% of the width. In a box 100 wide and 50 high the size starts at
        // 16; a label measuring 180 is scaled to 16 * 90 / 180 = 8. This step may go below the 8
        // pixel floor above.
        const float scaled = fit > box.w() * 0.9f ? size * box.w() * 0.9f / fit : size;
        CenteredText(dl, font, scaled, box, label, ToU32(Tinted({1, 1, 1, 1}, {1, 1, 1, tint.a})));
    }
}

// One line of a text, with its drop shadow.
void Line(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, const Color& c, const char* begin, const char* end) {
    // The shadow's alpha follows the text's, so both fade together.
    dl->AddText(font, size, {pos.x + 2, pos.y + 2}, ToU32({0, 0, 0, c.a * 0.6f}), begin, end);
    dl->AddText(font, size, pos, ToU32(c), begin, end);
}

void Words(ImDrawList* dl, ImFont* font, const UiNode& n, const Box& box) {
    const Text& t = *n.text;
    if (t.text().empty() || t.color.a <= 0.001f) return;
    const float size = std::max(4.0f, static_cast<float>(t.fontSize) * n.scale);
    // At least one font size wide, so a very narrow box still gives the wrapping a usable width.
    const float wrap = std::max(box.w(), size);
    // Measured with wrapping, because the row placement needs the height of the whole block.
    const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, wrap, t.text().c_str());
    const int a = static_cast<int>(t.alignment);
    // The alignment counts row by row: 5 gives column 2 and row 1, which is right and middle.
    const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
    // Text taller than its box gives a negative offset here: middle text spills evenly above and
    // below, lower text only above.
    float y = box.min.y + (row == 0 ? 0 : row == 1 ? (box.h() - ts.y) * 0.5f : box.h() - ts.y);
    Color c = t.color;
    if (n.dimmed) c.a *= 0.6f;
    // Wrapped at the box's width, each line placed in the box by the text's alignment, so a
    // centred statement longer than its panel stays inside it.
    const float scale = size / font->FontSize;
    const char* s = t.text().c_str();
    const char* const end = s + t.text().size();
    for (;;) {
        // Each pass handles one paragraph up to a newline or the end. After a trailing newline the
        // search covers zero bytes and finds none, which yields one last empty line.
        const char* para = static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(end - s)));
        if (!para) para = end;
        const char* p = s;
        // The body runs at least once, so an empty paragraph still moves y down by a line.
        do {
            const char* e = p < para ? font->CalcWordWrapPositionA(scale, p, para, wrap) : para;
            // This also guarantees progress: if e stayed at p, the loop would never reach the end
            // of the paragraph.
            if (e <= p) e = para;  // nothing fits: the rest stands on one line
            // Each line is measured by itself, since centring and right alignment depend on its
            // own width.
            const float w = font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, e).x;
            const float x = box.min.x + (column == 0 ? 0 : column == 1 ? (box.w() - w) * 0.5f : box.w() - w);
            Line(dl, font, size, {x, y}, c, p, e);
            y += size;
            p = e;
            while (p < para && *p == ' ') ++p;  // the blank the line broke at
        } while (p < para);
        if (para == end) break;
        s = para + 1;
    }
}

void SliderBar(ImDrawList* dl, const UiNode& n, const Box& box) {
    const Slider& s = *n.slider;
    // The same test as in UiScene::HitAt, so the bar is drawn along the axis a drag follows. A
    // square slider counts as horizontal in both.
    const bool vertical = box.h() > box.w();
    const float f = s.normalizedValue();
    const ImU32 track = IM_COL32(20, 20, 20, 170), fill = IM_COL32(230, 190, 60, n.dimmed ? 110 : 230);
    const float thick = (vertical ? box.w() : box.h()) * 0.35f;
    const ImVec2 c = box.center();
    if (vertical) {
        dl->AddRectFilled({c.x - thick / 2, box.min.y}, {c.x + thick / 2, box.max.y}, track, thick / 2);
        // The value grows upwards: at 0.25 in a box 200 high, the knob sits 150 below the top and
        // the fill covers the lowest 50.
        const float y = box.max.y - box.h() * f;
        dl->AddRectFilled({c.x - thick / 2, y}, {c.x + thick / 2, box.max.y}, fill, thick / 2);
        dl->AddCircleFilled({c.x, y}, box.w() * 0.45f, IM_COL32(240, 240, 240, 240));
    } else {
        dl->AddRectFilled({box.min.x, c.y - thick / 2}, {box.max.x, c.y + thick / 2}, track, thick / 2);
        const float x = box.min.x + box.w() * f;
        dl->AddRectFilled({box.min.x, c.y - thick / 2}, {x, c.y + thick / 2}, fill, thick / 2);
        dl->AddCircleFilled({x, c.y}, box.h() * 0.45f, IM_COL32(240, 240, 240, 240));
    }
}

void ToggleMark(ImDrawList* dl, const UiNode& n, const Box& box) {
    const float s = std::min(box.w(), box.h()) * 0.5f;
    // The square hugs the left edge and is centred vertically, which leaves the rest of a wide box
    // for a label.
    const ImVec2 at{box.min.x + s * 0.2f, box.center().y - s * 0.5f};
    dl->AddRect(at, {at.x + s, at.y + s}, IM_COL32(255, 255, 255, 230), 4, 0, 2.5f);
    if (n.toggle->isOn()) dl->AddRectFilled({at.x + 5, at.y + 5}, {at.x + s - 5, at.y + s - 5}, IM_COL32(240, 200, 60, 255), 3);
}

}  // namespace

// The context must exist before the IO settings and the backends, which attach to it. The GL
// context has to be current as well.
UiPainter::UiPainter(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved
    io.LogFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330");
    const std::string fontFile = SNIPER_UI_FONT;
    // Latin with its accents, and the typographic dashes, quotes and apostrophes the
    // briefings use ("He’s", "associate – Mr. Smith").
    static const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};
    // Testing for the file first lets a missing font fall through to the built-in one. ImGui keeps
    // the pointer to the glyph ranges until the atlas is built, hence the static array.
    if (!fontFile.empty() && std::filesystem::exists(fontFile))
        font_ = io.Fonts->AddFontFromFileTTF(fontFile.c_str(), kFontPixels, nullptr, kGlyphs);
    if (!font_) {
        ImFontConfig config;
        config.SizePixels = 26.0f;
        font_ = io.Fonts->AddFontDefault(&config);
    }
}

// The backends shut down before the context they are attached to. The sprite textures are deleted
// after this body, so the GL context must outlive the painter.
UiPainter::~UiPainter() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void UiPainter::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

/// The ad network's banners, over the game's UI where the network placed them.
static void Banners(ImDrawList* dl, ImFont* font, int width, int height) {
    AdNetwork* network = AdNetwork::Get();
    if (!network) return;
    // The network gets the current size before its banners are read, so a resized window counts in
    // the same frame.
    network->SetScreenSize(static_cast<float>(width), static_cast<float>(height));
    for (const BannerOnScreen& b : network->VisibleBanners()) {
        // The banner's y is used as it stands, counted down from the top, unlike node rectangles,
        // which go through ToBox.
        const Box box{{b.x, b.y}, {b.x + b.width, b.y + b.height}};
        dl->AddRectFilled(box.min, box.max, ToU32(Color{0.95f, 0.95f, 0.92f, 1}));
        dl->AddRect(box.min, box.max, ToU32(Color{0.3f, 0.3f, 0.3f, 1}), 0, 0, 2);
        CenteredText(dl, font, std::min(box.h() * 0.4f, 32.0f), box, "Ad", ToU32(Color{0.2f, 0.2f, 0.2f, 1}));
    }
}

void UiPainter::Paint(const UiScene& scene, int width, int height) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Replaces the size the SDL backend has just set, so that one unit is one frame buffer pixel.
    // It must stand between that backend's call and ImGui::NewFrame, which reads it.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    for (const UiNode& node : scene.nodes()) PaintNode(node, height);
    // Nodes go to the background list and banners to the foreground list, so banners cover the UI
    // whatever the nodes' order.
    Banners(ImGui::GetForegroundDrawList(), static_cast<ImFont*>(font_), width, height);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiPainter::PaintNode(const UiNode& node, int height) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    ImFont* font = static_cast<ImFont*>(font_);
    const Box box = ToBox(node.rect, height);
    // Skipped only when both sides are empty: a text in a rectangle of zero width but some height
    // is still drawn.
    if (box.w() <= 0 && box.h() <= 0) return;
    // Later parts cover earlier ones, so the text ends up readable on top of its own plate.
    if (node.image) Picture(dl, font, textures_, node, box);
    if (node.slider) SliderBar(dl, node, box);
    if (node.toggle) ToggleMark(dl, node, box);
    if (node.text) Words(dl, font, node, box);
}

}  // namespace sniper::desktop
