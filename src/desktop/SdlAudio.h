#pragma once
// The game's sounds through SDL's audio device. Clips carry no sound data, so each one
// that starts plays its table tone (a clip without a tone is silent): a short note at the
// clip's pitch that fades out, as loud as the game's volumes make it (source volume,
// listener volume; nothing while the listener is paused).
#include <cstdint>
#include <mutex>
#include <vector>

namespace sniper {
class Engine;
struct AudioClip;
}  // namespace sniper

namespace sniper::desktop {

class SdlAudio {
public:
    static constexpr float kNoteSeconds = 0.35f;  ///< the longest note a clip plays
    static constexpr int kMaxVoices = 24;         ///< older notes give way beyond this

    /// Opens the default device and hooks into the engine's audio service. Without a
    /// device (none here, or SDL's audio does not start) the game plays silently.
    explicit SdlAudio(Engine& engine);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return device_ != 0; }
    /// Once a frame: follows the listener's volume and pause.
    void Update();

    struct Note {
        float frequency = 440;
        float volume = 1;
        std::int64_t samples = 0;  ///< length
        std::int64_t played = 0;
    };
    /// Mixes the playing notes into `out` (mono floats) and drops the finished ones.
    static void Mix(std::vector<Note>& notes, float gain, float* out, int count, int rate);
    /// The note a clip starting at `volume` and `pitch` plays, or none (frequency 0).
    static Note NoteFor(const AudioClip& clip, float volume, float pitch, int rate);

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Start(const AudioClip& clip, float volume, float pitch);

    Engine& engine_;
    std::uint32_t device_ = 0;
    int rate_ = 48000;
    std::mutex mutex_;
    std::vector<Note> notes_;
    float gain_ = 1;
};

}  // namespace sniper::desktop
