// The highlight effect that buttons and toggles share: a fade in while the mouse is over them, a fade out after, and a
// pulse that every lit toggle follows.
#include <gtest/gtest.h>

#include "Source/Gui/Highlight.h"

namespace {

// Steps a highlight through frames of the given length, the pointer over it or not.
i32 frames_until(sHighlight& highlight, HighlightMode until, bool over, bool has_text, float frame)
{
    i32 frames = 0;
    while (highlight.mode != until && frames < 10000) {
        highlight_advance(highlight, over, has_text, frame);
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(Highlight, FadesInQuicklyAndOutSlowly)
{
    struct sCase {
        bool has_text;
        float fade_in, fade_out;  // seconds, about
    };
    for (const sCase& sample : {sCase{false, 0.51f, 2.55f}, sCase{true, 0.28f, 1.28f}}) {
        sHighlight highlight = {HighlightMode::Idle, 0};
        const i32 in = frames_until(highlight, HighlightMode::Lit, true, sample.has_text, 0.01f);
        EXPECT_NEAR(static_cast<float>(in) * 0.01f, sample.fade_in, 0.03f);
        EXPECT_EQ(highlight.level, HIGHLIGHT_FULL);
        const i32 out = frames_until(highlight, HighlightMode::Idle, false, sample.has_text, 0.01f);
        EXPECT_NEAR(static_cast<float>(out) * 0.01f, sample.fade_out, 0.03f);
        EXPECT_EQ(highlight.level, 0);
    }
}

TEST(Highlight, ANewPointerTurnsAFadeAroundAndAButtonWithoutEffectNeverChanges)
{
    sHighlight highlight = {HighlightMode::FadeOut, 100};
    highlight_advance(highlight, true, false, 0.02f);
    EXPECT_EQ(highlight.mode, HighlightMode::FadeIn);
    EXPECT_EQ(highlight.level, 110);
    highlight_advance(highlight, false, false, 0.02f);
    EXPECT_EQ(highlight.mode, HighlightMode::FadeOut);
    EXPECT_EQ(highlight.level, 108);

    sHighlight off = {HighlightMode::Off, 7};
    highlight_advance(off, true, true, 1.0f);
    EXPECT_EQ(off.mode, HighlightMode::Off);
    EXPECT_EQ(off.level, 7);
}

TEST(Highlight, PulsesBetweenHalfAndFullStrength)
{
    highlight_pulse = {};
    i32 lowest = HIGHLIGHT_FULL, highest = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        highlight_pulse_step(0.037f);
        lowest = std::min(lowest, highlight_pulse.level);
        highest = std::max(highest, highlight_pulse.level);
    }
    EXPECT_EQ(lowest, HIGHLIGHT_PULSE_LOW);
    EXPECT_EQ(highest, HIGHLIGHT_FULL);

    // A toggle with a text does not pulse by itself: its text follows the global pulse.
    sHighlight lit_text = {HighlightMode::PulseUp, 130};
    highlight_advance(lit_text, false, true, 0.5f);
    EXPECT_EQ(lit_text.level, 130);
}

TEST(Highlight, BlendsEachByteOfTheTextTowardsTheLitColour)
{
    EXPECT_EQ(highlight_blend(0x00102030, 0xFFFFFFFF, 0), 0xFF0F1F2Fu);
    EXPECT_EQ(highlight_blend(0x00000000, 0xFFFFFFFF, 255), 0xFFFEFEFEu);
    EXPECT_EQ(highlight_blend(0xFFFF0000, 0xFF0000FF, 128), 0xFF7E007Fu);
}
