/*
 * Tests the Platform drawing, text, recording, key and random-number interfaces. Drawing is
 * checked by reading pixels back from the canvas. Recording is checked through Log(), and every
 * test that reads Log() constructs its Platform with true as the third argument. Key and random
 * tests use a 0 by 0 platform and never read pixels. IsColour and InkIn turn canvas pixels into
 * palette matches and ink bounding boxes for the assertions.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/canvas.h"
#include "platform/runtime.h"

namespace vm {

namespace {

// Compares only the r, g and b channels against the palette entry, so colour must be a valid index
// into Palette().
bool IsColour(const Rgb& px, int colour) {
    const Rgb c = Palette()[static_cast<size_t>(colour)];
    return px.r == c.r && px.g == c.g && px.b == c.b;
}

// Bounding box of the pixels that are not background.
struct Ink {
    // The box starts inverted, so the first ink pixel sets all four bounds; any hit raises x1 to
    // at least 0, which is why empty() checks only x1.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
};

// Scans the half-open rectangle [x0,x1) by [y0,y1), and a pixel counts as ink when any channel is
// below 200, so faint anti-aliased edges are ignored. The returned box is inclusive, so a span is
// x1 - x0 + 1.
Ink InkIn(CairoCanvas& c, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = c.PixelAt(x, y);
            if (p.r < 200 || p.g < 200 || p.b < 200) {
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
            }
        }
    return ink;
}

}  // namespace

TEST(Canvas, ACanvasCairoGivesNoPixelsIsRefusedAtOnce) {
    // Wider than cairo draws: a canvas without pixels would read from
    // nowhere at its first text.
    EXPECT_THROW(Platform(40000, 900, false), std::runtime_error);
}

TEST(Canvas, StartsWhiteAndClearsToWhite) {
    Platform p(200, 100, false);
    EXPECT_TRUE(IsColour(p.Canvas()->PixelAt(10, 10), 15));
    p.FillBox(0, 0, 199, 99, 0, 0);
    EXPECT_TRUE(IsColour(p.Canvas()->PixelAt(10, 10), 0));
    p.Cls();
    EXPECT_TRUE(IsColour(p.Canvas()->PixelAt(10, 10), 15));
}

// Each case gives start and end as fractions of a turn, plus which of the four points at radius 50
// around (100,100) must be colour 0. Case 0.75 to 0.25 must pass through zero to reach the right
// side.
TEST(Canvas, ArcsRunClockwiseOnTheScreenAndWrapThroughZero) {
    struct Case {
        float start, end;
        bool top, bottom, left, right;
    } cases[] = {
        {0.5f, 0.0f, true, false, true, true},    // upper half
        {0.0f, 0.5f, false, true, true, true},    // lower half
        {0.75f, 0.25f, true, true, false, true},  // right half, through 0
        {0.0f, 0.0f, true, true, true, true},     // whole circle
    };
    for (const auto& c : cases) {
        Platform p(200, 200, false);
        p.SetDrawWidth(3);
        p.Circle(100, 100, 50, 0, 1, c.start, c.end);
        CairoCanvas& cv = *p.Canvas();
        EXPECT_EQ(IsColour(cv.PixelAt(100, 50), 0), c.top) << c.start << "-" << c.end;
        EXPECT_EQ(IsColour(cv.PixelAt(100, 150), 0), c.bottom) << c.start << "-" << c.end;
        // The left point is tested with two pixels and a small ink box, so a stroke falling
        // between pixels still counts.
        EXPECT_EQ(IsColour(cv.PixelAt(50, 100), 0) || IsColour(cv.PixelAt(51, 100), 0) ||
                      !InkIn(cv, 45, 98, 55, 102).empty(),
                  c.left)
            << c.start << "-" << c.end;
        // Only the ink box is tested on the right, so any ink near (150,100) counts.
        EXPECT_EQ(!InkIn(cv, 145, 98, 155, 102).empty(), c.right) << c.start << "-" << c.end;
    }
}

TEST(Canvas, SectorIsOutlinedAndFilled) {
    Platform p(200, 200, false);
    p.SetDrawWidth(1);
    p.Sector(100, 100, 60, 0, 5, 1, 0.0f, 0.25f);  // lower right quarter
    CairoCanvas& cv = *p.Canvas();
    // (120,120) lies inside the quarter from 0 to 0.25, so it must take colour 5 rather than the
    // outline colour.
    EXPECT_TRUE(IsColour(cv.PixelAt(120, 120), 5));   // inside
    EXPECT_TRUE(IsColour(cv.PixelAt(80, 120), 15));   // lower left: outside
    EXPECT_TRUE(IsColour(cv.PixelAt(120, 80), 15));   // upper right: outside
}

TEST(Canvas, EllipseUsesTheAspectRatio) {
    Platform p(200, 200, false);
    p.SetDrawWidth(1);
    p.Circle(100, 100, 80, 0, 0.5f);
    const Ink ink = InkIn(*p.Canvas(), 0, 0, 200, 200);
    // With radius 80 and aspect 0.5, the ink spans 160 across but only 80 down, so the aspect
    // scales the vertical radius.
    EXPECT_NEAR(ink.x1 - ink.x0, 160, 3);
    EXPECT_NEAR(ink.y1 - ink.y0, 80, 3);
}

TEST(Canvas, DotOfHalfAPixelShowsAtThePenWidth) {
    Platform p(100, 100, false);
    p.SetDrawWidth(5);
    p.Dot(50, 50, 0.5f, 0);
    const Ink ink = InkIn(*p.Canvas(), 0, 0, 100, 100);
    ASSERT_FALSE(ink.empty());
    // A radius of 0.5 must still cover the pen width of 5, with up to 2 extra pixels for
    // anti-aliasing.
    EXPECT_GE(ink.x1 - ink.x0 + 1, 5);
    EXPECT_LE(ink.x1 - ink.x0 + 1, 7);
    // Solid, not a ring.
    for (int y = 48; y <= 51; ++y)
        for (int x = 48; x <= 51; ++x) EXPECT_TRUE(IsColour(p.Canvas()->PixelAt(x, y), 0)) << x << "," << y;
}

TEST(Canvas, FillBoxAndFilledPolygonTakeTheFillInsideTheBorder) {
    Platform p(200, 200, false);
    p.SetDrawWidth(3);
    p.FillBox(10, 10, 90, 90, 13, 4);
    p.FillPolygon({{110, 10}, {190, 10}, {150, 90}}, 0, 9);
    CairoCanvas& cv = *p.Canvas();
    // For FillBox(10,10,90,90,13,4), colour 4 fills the inside and colour 13 strokes the edge at x
    // = 10.
    EXPECT_TRUE(IsColour(cv.PixelAt(50, 50), 4));
    EXPECT_TRUE(IsColour(cv.PixelAt(10, 50), 13));
    EXPECT_TRUE(IsColour(cv.PixelAt(150, 30), 9));
}

TEST(Canvas, DrawingOffTheCanvasIsHarmless) {
    Platform p(100, 100, true);
    p.Line(-500, -500, 5000, 5000, 0);
    p.Symbol(0, 1800, "abc", 1, 1, 0);
    p.Circle(-300, 50, 20, 0);
    // Off-canvas calls must not throw, and each is still logged.
    EXPECT_EQ(p.Log().size(), 3u);
}

TEST(Text, CellsAreHalfOrFullSizeTimesTheMagnification) {
    // A digit at size 16 and (3,3) fills 24 by 48; a kanji at (2,3) 32 by 48.
    const struct {
        const char* text;
        int mh, mv;
        int w, h;
    } cases[] = {{"8", 3, 3, 24, 48}, {"番", 2, 3, 32, 48}, {"番", 1, 1, 16, 16}, {"W", 1, 1, 8, 16}};
    for (const auto& c : cases) {
        Platform p(300, 200, false);
        p.SetFontName("ｺﾞｼｯｸ");
        p.SetFontSize(16);
        p.Symbol(100, 50, c.text, c.mh, c.mv, 0);
        const Ink ink = InkIn(*p.Canvas(), 0, 0, 300, 200);
        ASSERT_FALSE(ink.empty()) << c.text;
        // The glyph lies inside its cell, and fills most of it.
        EXPECT_GE(ink.x0, 100 - 1) << c.text;
        EXPECT_LE(ink.x1, 100 + c.w + 1) << c.text;
        EXPECT_GE(ink.y0, 50 - 1) << c.text;
        EXPECT_LE(ink.y1, 50 + c.h + 1) << c.text;
        // Requiring at least half the cell in each direction catches glyphs drawn at the wrong
        // magnification.
        EXPECT_GE(ink.x1 - ink.x0 + 1, c.w / 2) << c.text;
        EXPECT_GE(ink.y1 - ink.y0 + 1, c.h / 2) << c.text;
    }
}

TEST(Text, TheFacesTheProgramsNameHaveEveryGlyphTheyNeed) {
    Platform p(10, 10, false);
    FontState gothic;
    gothic.name = "ゴシック";
    EXPECT_TRUE(p.Canvas()->HasGlyphs(
        gothic, "番号を入力して下さい。何かキーを押して下さい。①②③④⑤⑥⑦⑧⑨ＡΑχ√≡±π∠≦≧△―°×÷："));
    gothic.name = "ｺﾞｼｯｸ";
    EXPECT_TRUE(p.Canvas()->HasGlyphs(gothic, "エラーが発生しました。マウスで×をクリックして下さい。"));
    FontState times;
    times.name = "Times New Roman";
    times.italic = true;
    EXPECT_TRUE(p.Canvas()->HasGlyphs(times, "axc"));
    FontState extra;
    extra.name = "MT Extra";
    EXPECT_TRUE(p.Canvas()->HasGlyphs(extra, "l"));
    // FaceGlyph remaps this face's "l" to U+2113, so a face lookup is not enough and the character
    // itself changes.
    EXPECT_EQ(FaceGlyph("MT Extra", "l"), "\u2113");
    EXPECT_EQ(ResolveFace("ゴシック").family, "IPAGothic");
    EXPECT_EQ(ResolveFace("Times New Roman").family, "Liberation Serif");
}

TEST(Recording, LogsEveryCallWithPenAndFont) {
    Platform p(0, 0, true);
    p.SetDrawWidth(5);
    p.SetFontName("Times New Roman");
    p.SetFontSize(8);
    p.SetFontItalic(true);
    p.Symbol(10, 20, "x", 10, 7, 3);
    p.Line(1, 2, 3, 4, 9);
    // The four font and pen setters add no entries, so only Symbol and Line are logged.
    ASSERT_EQ(p.Log().size(), 2u);
    const Op& t = p.Log()[0];
    EXPECT_EQ(t.kind, Op::Text);
    EXPECT_EQ(t.text, "x");
    EXPECT_EQ(t.mh, 10);
    EXPECT_EQ(t.mv, 7);
    EXPECT_EQ(t.colour, 3);
    EXPECT_EQ(t.font.name, "Times New Roman");
    EXPECT_TRUE(t.font.italic);
    // Each Op stores the pen width and font that were current at the call.
    EXPECT_EQ(t.width, 5);
    EXPECT_EQ(p.Log()[1].kind, Op::Line);
}

TEST(Recording, SuspendedDrawingLeavesNoTraceButKeepsFontChanges) {
    Platform p(100, 100, true);
    p.SuspendDrawing();
    p.SetFontBold(true);
    p.Symbol(0, 0, "ABC", 3, 3, 0);
    p.ResumeDrawing();
    // While drawing is suspended, Symbol reaches neither the log nor the canvas, yet SetFontBold
    // still takes effect.
    EXPECT_TRUE(p.Log().empty());
    EXPECT_TRUE(p.Font().bold);
    EXPECT_TRUE(IsColour(p.Canvas()->PixelAt(5, 5), 15));
}

TEST(Keys, ScriptNotationMapsToTheKeyCodes) {
    const auto keys = ParseKeys("1/2\\n{Left}{Right}{Up}{Down}{BS}{Del}{Any}{Enter}\n");
    // The two-character script "\\n", {Enter} and a real newline all yield "\r", and {Any} yields
    // a space.
    const std::vector<std::string> want = {"1", "/", "2", "\r", "\x1d", "\x1c", "\x1e", "\x1f",
                                           "\x08", "\x0c", " ", "\r", "\r"};
    EXPECT_EQ(keys, want);
}

TEST(Keys, ScriptedKeysComeOnePerPollThenTheRunEnds) {
    Platform p(0, 0, false);
    p.PushKeys({"1", "\r"});
    EXPECT_EQ(p.Inkey(), "1");
    EXPECT_EQ(p.WaitKey(), "\r");
    // Once the scripted keys run out, the next Inkey throws WindowClosed, which ends a run.
    EXPECT_THROW(p.Inkey(), WindowClosed);
}

TEST(Keys, LateKeysComeEachAfterAnEmptyPoll) {
    Platform p(0, 0, false);
    std::vector<size_t> told;
    p.before_key = [&](size_t n) { told.push_back(n); };
    p.SetLateKeys(true);
    EXPECT_TRUE(p.LateKeys());
    p.PushKeys({"1", "2", "\r"});
    EXPECT_EQ(p.Inkey(), "");
    // The empty poll takes no key, so all 3 stay queued.
    EXPECT_EQ(p.PendingKeys(), 3u);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(p.Inkey(), "1");
    EXPECT_EQ(p.Inkey(), "");
    EXPECT_EQ(p.Inkey(), "2");
    // The blocking wait polls past the empty poll and returns the key.
    EXPECT_EQ(p.WaitKey(), "\r");
    // Told once per key handed out, never on an empty poll.
    EXPECT_EQ(told, (std::vector<size_t>{0, 1, 2}));
    EXPECT_THROW(p.Inkey(), WindowClosed);
}

TEST(Keys, KeysAreReadyUnlessLate) {
    Platform p(0, 0, false);
    EXPECT_FALSE(p.LateKeys());
    p.SetLateKeys(true);
    p.PushKeys({"1", "2"});
    EXPECT_EQ(p.Inkey(), "");
    // Turning late keys off hands queued keys out on the very next poll.
    p.SetLateKeys(false);
    EXPECT_EQ(p.Inkey(), "1");
    EXPECT_EQ(p.Inkey(), "2");
}

TEST(Random, SeededValuesRepeatAndStayBelowOne) {
    Platform p(0, 0, false);
    // Reseeding with the same value must replay the same 1000 values, each in [0, 1).
    p.Randomize(102);
    std::vector<float> a;
    for (int i = 0; i < 1000; ++i) {
        const float r = p.Rnd();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        a.push_back(r);
    }
    p.Randomize(102);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(p.Rnd(), a[static_cast<size_t>(i)]);
}

}  // namespace vm

namespace vm {

TEST(Canvas, ErasingWithTheSameShapeLeavesNoTrace) {
    Platform p(300, 200, false);
    p.SetDrawWidth(3);
    p.FillBox(96, 57, 200, 93, 13, 4);
    p.Dot(250, 100, 4, 5);
    p.Circle(150, 150, 30, 0, 1, 0.5f, 0);
    // Each shape is redrawn in colour 15 over the same geometry. The pixel loop demands exact
    // 255,255,255 everywhere, so anti-aliased fringes must be fully covered too.
    p.FillBox(96, 57, 200, 93, 15, 15);
    p.Dot(250, 100, 4, 15);
    p.Circle(150, 150, 30, 15, 1, 0.5f, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const Rgb px = p.Canvas()->PixelAt(x, y);
            ASSERT_TRUE(px.r == 255 && px.g == 255 && px.b == 255) << x << "," << y;
        }
}

}  // namespace vm

namespace vm {

TEST(Canvas, ACoordinateThatIsNotANumberIsARunTimeError) {
    Platform p(100, 100, true);
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(p.Line(0, 0, nan, 1, 0), RuntimeError);
    EXPECT_THROW(p.Circle(10, 10, inf, 0), RuntimeError);
    EXPECT_THROW(p.Connect({{0, 0}, {1, nan}}, 0), RuntimeError);
    EXPECT_THROW(p.Symbol(inf, 0, "a", 1, 1, 0), RuntimeError);
    // Every call is refused before it is recorded, so the log stays empty.
    EXPECT_TRUE(p.Log().empty());
}

}  // namespace vm
