/*
 * Plays the opening film as a frame counter that drives everything else. `play` advances it once a
 * tick through `enterFrame`, which sends the signals, switches the score, fires effects and draws
 * the picture and caption for that frame. Sound runs on its own once started, so `play` works out
 * from `_frame` how far into the score to begin. The counter moves forward only, by one or by a
 * skip to `S11`, and on the last frame the film stops itself before reporting its end.
 */
#include "game/OPENING_ANI.h"

#include "game/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"
#include "game/screens/movie/Reel.h"

namespace game {
namespace {

// The film rests on frame 1, so the first tick enters frame 2. Playing on from a later frame does
// not emit `playStart` again.
constexpr int START_FRAME = 2;
/// The film opens in the dark, and its pictures are decoded meanwhile; drawing them sooner would wait for that.
constexpr int FIRST_PICTURE = 24;
// From this frame on there is a skip button; it must come before `S11`, where the button is hidden
// without a null check.
constexpr int SKIP_ARMED = 191;

// Covers `from` up to but not including `until`; on the frame `until` the sound is cut.
struct SoundCue {
    int from, until;
    SoundClip clip;
};
/// The film falls silent between the two.
constexpr SoundCue SOUNDS[] = {{1, 1333, MOVIE_OPENING_0}, {1353, OPENING_ANI::LAST_FRAME, MOVIE_OPENING_1}};

/// The game's own effects on what the shots show, kept under the score.
constexpr std::pair<int, SoundClip> EFFECTS[] = {
    {632, SOUND_LASER_READY}, {770, SOUND_METEO},       {806, SOUND_MISS_S_1},     {826, SOUND_MISS_S_0},
    {882, SOUND_MISS_S_1},    {898, SOUND_MISS_S_1},    {914, SOUND_MISS_S_1},     {930, SOUND_MISS_S_1},
    {988, SOUND_B_COW},       {1035, SOUND_B_ATT_0},    {1090, SOUND_B_GOLEM},     {1220, SOUND_B_DEMON},
    {1313, SOUND_B_ATT_0},    {1366, SOUND_WATER_DROP}, {1711, SOUND_SUPER_ON},    {1809, SOUND_RAUK_CRY0},
    {1885, SOUND_D_DASH},     {1931, SOUND_WAVE_0},     {1985, SOUND_D_SLIDEOUT0}, {2152, SOUND_D_ATT_0},
    {2170, SOUND_D_ATT_1},    {2188, SOUND_D_ATT_3},    {2214, SOUND_D_SLIDEOUT1}, {2270, SOUND_RAUK_CRY0},
    {2330, SOUND_D_S_ATT},
};
constexpr double EFFECTS_VOLUME = 0.55;

// Shown from `from` to `until` - 1. The ranges must not overlap, because one text field serves
// them all.
struct Caption {
    int from, until;
    Text text;
};
constexpr Caption CAPTIONS[] = {
    {24,
     180,
     {"하나의 바다가 다섯 세계를 품은 별.", "Five worlds, cradled by a single sea.",
      "ひとつの海が、五つの世界を抱く星。"}},
    {215,
     510,
     {"그날도 여느 때처럼 평화로운 하루였다.", "It began as a day like any other.",
      "その日も、いつもと同じ穏やかな一日だった。"}},
    {556, 735, {"하늘이 어두워지기 전까지는.", "Until a shadow crossed the sky.", "空が、影に覆われるまでは。"}},
    {790,
     975,
     {"별 너머에서 침략자들이 쏟아져 내렸다.", "Invaders rained down from beyond the stars.",
      "星の彼方から、侵略者が降りそそいだ。"}},
    {1000,
     1175,
     {"세계는 하나, 또 하나 무너져 갔다.", "One by one, the worlds fell.", "世界はひとつ、またひとつと落ちていった。"}},
    {1196,
     1322,
     {"맞설 자는 아무도 없었다.", "No one was left to stand against them.", "立ち向かえる者は、もういなかった。"}},
    {1385,
     1530,
     {"하지만 깊은 바다 밑, 잠든 심장이 있었다.", "But deep under the sea, an old heart lay sleeping.",
      "だが深い海の底に、眠れる心臓があった。"}},
    {1540,
     1665,
     {"두 어린 파일럿이 그 고동을 따라갔다.", "Two young pilots followed its beat.",
      "若きパイロット二人が、その鼓動をたどった。"}},
    {1680, 1900, {"“눈을 떠, 펠라고른!”", "“Wake up, Pelagorn!”", "「目を覚まして、ペラゴルン！」"}},
    {1945,
     2090,
     {"바다의 수호자가 부름에 답했다.", "And the guardian of the sea answered.", "海の守護者は、その声に応えた。"}},
    {2115,
     2315,
     {"이제, 우리의 세계를 되찾을 시간이다.", "Now it is time to take our worlds back.", "さあ、世界を取り戻す時だ。"}},
};
/// The shots show between two dark bars, which hold the skip button and the captions.
constexpr Rect PICTURE{-427, -190, 854, 380};
constexpr double CAPTION_FADE = 12;
// Measured from the film's centre: the picture ends at y 190 and the film at 240, so a caption
// from 194 to 238 lies inside the lower bar.
constexpr double CAPTION_TOP = 194, CAPTION_HEIGHT = 44, CAPTION_MARGIN = 20;
/// From the top right corner.
constexpr Point SKIP_AT{-124, 4};
constexpr Color INK = 0x07061A;

}  // namespace

OPENING_ANI::OPENING_ANI(double width)
    : _width(width),
      _controls(engine::Texture::fromBaked(Assets::create("AtlasTextureMovie1")),
                Assets::create("AtlasTextureMovieXml1")) {
    // Lies under everything; the bars are the parts of it that the clipped window leaves
    // uncovered.
    place<Quad>({-width / 2, -HEIGHT / 2}, width, HEIGHT, INK);
    const auto window = add<Sprite>();
    window->setClipRect(PICTURE);
    _reel = window->add<Reel>();
    _caption = addText(*this, {CAPTION_MARGIN - width / 2, CAPTION_TOP, width - 2 * CAPTION_MARGIN, CAPTION_HEIGHT},
                       {.size = 22, .shrink = true});
}

void OPENING_ANI::play(double volume) {
    // Without this, a second call would add another tick handler and start the score twice.
    stop();
    _volume = volume;
    startSound();
    _playing.everyFrame([this] { enterFrame(_frame + 1); });
}

void OPENING_ANI::stop() {
    _playing.clear();
    for (const engine::SoundChannel& sound : std::exchange(_sounds, {})) sound.stop();
}

void OPENING_ANI::enterFrame(int frame) {
    // Whoever hears of the end lets go of the clip.
    const auto alive = shared_from_this();
    // Set first, because the effects, the caption and `startSound` read the frame from here.
    _frame = frame;
    if (frame == START_FRAME) playStart.emit();
    if (frame == SKIP_ARMED) addSkipButton();
    if (frame == S11) _skipBtn->setVisible(false);
    // Stopping comes before starting, or the new track would be cut at once. At 1333 the first
    // track ends, and at 1353 the second begins from its start. Effects follow this loop for the
    // same reason.
    for (const SoundCue& cue : SOUNDS) {
        if (frame == cue.from || frame == cue.until) SoundMgr::getInstance().stopAll();
        if (frame == cue.from) startSound();
    }
    playEffects();
    if (frame >= FIRST_PICTURE) _reel->show(frame, LANG);
    showCaption();
    if (frame < LAST_FRAME) return;
    // The ticks and sounds end before the signal, so a listener may call `play` or drop the film
    // without this call undoing it.
    stop();
    playEnd.emit();
}

void OPENING_ANI::addSkipButton() {
    _skipBtn = addWordButton(*this, _controls, "skipBtn", {_width / 2 + SKIP_AT.x, SKIP_AT.y - HEIGHT / 2});
    _skipBtn->onTrigger.connect(_scope, [this] { skip(); });
}

void OPENING_ANI::showCaption() {
    _caption->setAlpha(0);
    for (const Caption& caption : CAPTIONS) {
        if (_frame < caption.from || _frame >= caption.until) continue;
        // The text is set on the first frame alone, so a jump into the middle of a caption would
        // show the previous words. The skip lands at 2390, after the last caption has ended at
        // 2315.
        if (_frame == caption.from) _caption->setText(std::string(caption.text.get(LANG)));
        // The nearer end of the range sets the fade. For the caption from 24 to 180, frame 24
        // gives 0, frame 30 gives 6 / 12 = 0.5, and frame 179 gives 1 / 12.
        _caption->setAlpha(std::min(_frame - caption.from, caption.until - _frame) / CAPTION_FADE);
    }
}

// Starts the track that covers the present frame, as far in as the film is: at frame 1403 the
// second one starts 50 ticks in. Between 1333 and 1352 nothing matches and nothing plays.
void OPENING_ANI::startSound() {
    for (const SoundCue& cue : SOUNDS)
        if (_frame >= cue.from && _frame < cue.until)
            _sounds.push_back(engine::Mixer::getInstance().play(
                cue.clip, {.start = (_frame - cue.from) * engine::TICK, .volume = _volume}));
}

void OPENING_ANI::playEffects() {
    const double volume = EFFECTS_VOLUME * _volume * SoundMgr::getInstance().sVolume();
    // An exact match, so effects that a skip jumps over stay unheard.
    for (const auto& [frame, clip] : EFFECTS)
        if (frame == _frame) _sounds.push_back(engine::Mixer::getInstance().play(clip, {.volume = volume}));
}

void OPENING_ANI::skip() {
    // Draws the landing frame and hides the button at once. No cue starts on it, so `play` must
    // follow to move the score, here 1037 ticks into the second track.
    enterFrame(S11);
    play(_volume);
}

}  // namespace game
