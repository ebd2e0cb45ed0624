// Fuzz target: the content loaders. Each input is read as YAML and handed to every reader
// of content: the object and scene loader (with every component class and field of the
// game, built and thrown away before anything wakes, as the content check does), the
// animator graph reader and the gun and bullet catalogue. Each must report what is wrong
// and never crash, hang or grow without end.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "arsenal/GunCatalogue.h"
#include "platform/animation/AnimatorGraphReader.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ContentLibrary.h"

namespace {

sniper::Engine& TheEngine() {
    // One engine for the whole run, on the game's content, so that references to
    // templates, clips and graphs resolve as in the game.
    static sniper::Engine* engine = [] {
        sniper::EngineOptions options;
        options.contentDir = SNIPER_CONTENT_DIR;
        options.traceStoreWrites = false;
        return new sniper::Engine(std::move(options));
    }();
    return *engine;
}

void RequireMessages(const std::vector<sniper::ContentError>& errors) {
    for (const auto& e : errors) {
        if (!e.message.empty()) continue;
        std::fprintf(stderr, "fuzz_content: an error without a message at %s\n", e.ToString().c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sniper;
    Engine& engine = TheEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    RequireMessages(engine.content().CheckText(text));

    std::vector<ContentError> errors;
    AnimatorGraphReader::ReadText(text, "controllers/fuzz.yaml", errors);
    RequireMessages(errors);

    errors.clear();
    if (auto root = ContentLibrary::ParseText(text, "catalogue/fuzz.yaml", errors)) {
        GunCatalogue::FromNodes(root.get(), "catalogue/guns.yaml", root.get(), "catalogue/bullets.yaml",
                                engine.content().root(), errors, &engine.content());
    }
    RequireMessages(errors);
    return 0;
}
