/*
 * Checks TextRenderer from the outside, through measured sizes, broken lines, rendered surfaces,
 * cache counters and log messages, with real fonts and no reference images. The tests move from
 * glyph coverage and shaping to line breaking, metrics, placement, colour, caching and missing
 * fonts. Tests on the fixture share one renderer and so one cache, which is why hit and miss
 * counts are compared as differences there. Tests that need other settings build their own
 * renderer, with a tiny cache or with a scratch font folder made of links to installed files.
 */
#include "engine/sdl/text_renderer.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/sdl/text_segment.h"
#include "tests/engine/sdl/sdl_test_support.h"

namespace engine::sdl {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;
using testing::OpaqueBounds;
using testing::PixelAt;
using testing::TempDir;

// Opening the CJK collections costs; one renderer serves the tests of a process.
class TextRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { renderer_ = new TextRenderer(); }
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite; outside them the pointer is null.
  static TextRenderer& Renderer() { return *renderer_; }

  static TextStyle Style(int pixelSize = 24, HanVariant han = HanVariant::Auto) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.han = han;
    return style;
  }

  // No wrap width is passed, so this is the unwrapped width. The line-breaking tests use it to
  // measure a broken line on its own, independently of the breaker's own sums.
  static int Width(const std::string& text, const TextStyle& style) { return Renderer().MeasureText(text, style).width; }

 private:
  static TextRenderer* renderer_;
};

TextRenderer* TextRendererTest::renderer_ = nullptr;

// Sum of alpha: how much the text covers.
double Ink(SDL_Surface* surface) {
  // A fully covered pixel adds 255 and an antialiased edge adds less, so heavier strokes raise the
  // sum even when the text keeps its width.
  double sum = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) sum += PixelAt(surface, x, y).a;
  }
  return sum;
}

struct LanguageSample {
  const char* language;
  const char* text;
  // Picks the regional style for ideographs that share a code point between languages; Auto leaves
  // the choice to the renderer.
  HanVariant han;
};

// One sentence per interface language, with the letters each is known for.
const LanguageSample kLanguages[] = {
    {"English", "Sort the goods on the shelves and win 3 stars!", HanVariant::Auto},
    {"French", "Triez les marchandises sur les étagères : ça, œuvre, Noël, hôte.", HanVariant::Auto},
    {"German", "Sortiere die Waren in den Regalen! Größe, Übung, Äpfel, Öl.", HanVariant::Auto},
    {"Spanish", "¡Ordena los productos en los estantes! ¿Añadir más niños?", HanVariant::Auto},
    {"Italian", "Ordina le merci sugli scaffali! Perché è così facile?", HanVariant::Auto},
    {"Portuguese", "Organize os produtos nas prateleiras! Ação, coração, não, você.", HanVariant::Auto},
    {"Hindi", "अलमारियों पर सामान को क्रमबद्ध करें! क्षमा करें, श्रेणी पूरी हुई।", HanVariant::Auto},
    {"Japanese", "棚の商品を並べ替えましょう！「コンボ」でスターをゲット。", HanVariant::Japanese},
    {"Korean", "선반 위의 상품을 정리하세요! 콤보로 별을 모으세요.", HanVariant::Korean},
    {"Russian", "Рассортируйте товары на полках! Ёжик, щука, съешь ещё.", HanVariant::Auto},
    {"Thai", "จัดเรียงสินค้าบนชั้นวางให้เรียบร้อย! ผู้เล่นที่ได้คะแนนสูงสุดจะได้รับรางวัล", HanVariant::Auto},
    {"Malay", "Susun barangan di atas rak! Dapatkan bintang dengan kombo.", HanVariant::Auto},
    {"Chinese Simplified", "整理货架上的商品！连击可以获得更多星星。", HanVariant::SimplifiedChinese},
    {"Chinese Traditional", "整理貨架上的商品！連擊可以獲得更多星星。", HanVariant::TraditionalChinese},
    {"Vietnamese", "Sắp xếp hàng hóa trên kệ! Người chơi đạt điểm cao nhất được thưởng.", HanVariant::Auto},
};

TEST_F(TextRendererTest, EveryInterfaceLanguageDrawsWithoutMissingGlyphs) {
  for (const LanguageSample& sample : kLanguages) {
    SCOPED_TRACE(sample.language);
    const TextStyle style = Style(24, sample.han);
    EXPECT_THAT(Renderer().MissingGlyphs(sample.text, style), IsEmpty());
    const PlacedText placed = Renderer().Render(sample.text, style);
    // Must be fatal, as the checks below read through the surface pointer.
    ASSERT_NE(placed.image->surface, nullptr);
    EXPECT_EQ(placed.image->surface->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(placed.image->lineCount, 1);
    EXPECT_FALSE(OpaqueBounds(placed.image->surface.get()).Empty());
  }
}

TEST_F(TextRendererTest, DecomposedMarksAndOtherScriptsFindAFont) {
  const char* texts[] = {
      "Tie\u0302\u0301ng Vie\u0323\u0302t",  // Vietnamese with combining marks
      "Score ★ 100%",                        // a symbol outside the Latin face
      "Level 3: 棚",                          // ideograph inside Latin text
      "ราคา 100 บาท (THB)",                   // digits and Latin inside Thai
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THAT(Renderer().MissingGlyphs(text, Style()), IsEmpty());
  }
}

TEST_F(TextRendererTest, ThaiAndHindiAreShaped) {
  ASSERT_TRUE(Renderer().ShapingAvailable());
  struct Case {
    const char* name;
    std::string cluster;  // a base with marks that stack or join
    std::string base;
  };
  const Case cases[] = {
      {"Thai vowel and tone mark above", "\u0E01\u0E35\u0E48", "\u0E01"},
      {"Thai vowel below", "\u0E0E\u0E38", "\u0E0E"},
      {"Hindi conjunct with vowel sign", "\u0915\u094D\u0937\u093F", "\u0915"},
      {"Hindi vowel sign above", "\u0915\u0947", "\u0915"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int isolated = 0;
    // Measures each code point as a string of its own, so nothing can stack or join. For U+0E01
    // U+0E35 U+0E48 that is three separate widths, and shaping the whole cluster must come out
    // narrower than their sum.
    for (char32_t cp : DecodeUtf8(c.cluster)) isolated += Width(EncodeUtf8(std::u32string(1, cp)), Style(32));
    const int shaped = Width(c.cluster, Style(32));
    EXPECT_LT(shaped, isolated);
    // Marks sit on the base: the cluster is about as wide as its widest part, not the sum.
    EXPECT_LE(shaped, 2 * Width(c.base, Style(32)));
  }
  // Thai marks above do not advance at all.
  EXPECT_EQ(Width("\u0E01\u0E35\u0E48", Style(32)), Width("\u0E01", Style(32)));
}

TEST_F(TextRendererTest, CjkBreaksBetweenIdeographsWithinTheWidth) {
  struct Case {
    const char* name;
    const char* text;
    HanVariant han;
    double ems;  // wrap width in multiples of the pixel size
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"simplified", "整理货架上的商品整理货架上的商品", HanVariant::SimplifiedChinese, 5.5,
       {"整理货架上", "的商品整理", "货架上的商", "品"}},
      {"full stop never starts a line", "商品。商品。", HanVariant::SimplifiedChinese, 2.2, {"商", "品。", "商", "品。"}},
      {"opening bracket never ends a line", "商品商「商品」", HanVariant::SimplifiedChinese, 4.2, {"商品商", "「商品」"}},
      {"small kana and the long vowel mark never start a line", "キャンディーショップ", HanVariant::Japanese, 3.2,
       {"キャン", "ディー", "ショッ", "プ"}},
  };
  const int size = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextStyle style = Style(size, c.han);
    // An ideograph is about one em wide, so 5.5 ems at size 20 is 110 pixels: five characters take
    // 100 and a sixth would need 120. The 16 characters of the first case therefore split 5, 5, 5
    // and 1. At 2.2 ems two characters would fit, yet the first line keeps one, because the full
    // stop has to bring the character before it along to the next line.
    const int wrap = static_cast<int>(c.ems * size);
    const std::vector<std::string> lines = Renderer().BreakLines(c.text, style, wrap);
    EXPECT_EQ(lines, c.lines);
    for (const std::string& line : lines) EXPECT_LE(Width(line, style), wrap) << line;
    const TextSize measured = Renderer().MeasureText(c.text, style, wrap);
    // Measuring with a wrap width must agree with BreakLines on where the lines fall, or boxes
    // sized from one would not fit the other.
    EXPECT_EQ(measured.lineCount, static_cast<int>(c.lines.size()));
    EXPECT_LE(measured.width, wrap);
  }
}

TEST_F(TextRendererTest, ThaiBreaksAtClustersWhenThereAreNoSpaces) {
  const std::string text = "จัดเรียงสินค้าบนชั้นวางให้เรียบร้อยผู้เล่นที่ได้คะแนนสูงสุดจะได้รับรางวัล";
  const TextStyle style = Style(24);
  // Several widths move the break points to different places in the text, so the cluster rules are
  // tried at more than one spot.
  for (int wrap : {90, 150, 300}) {
    SCOPED_TRACE(wrap);
    const std::vector<std::string> lines = Renderer().BreakLines(text, style, wrap);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
      joined += line;
      EXPECT_LE(Width(line, style), wrap) << line;
      const std::u32string cps = DecodeUtf8(line);
      ASSERT_FALSE(cps.empty());
      // ExtendsCluster asks whether the line's first code point would attach to a plain consonant
      // before it. If so, the break has split a mark from its base.
      EXPECT_FALSE(ExtendsCluster(U'\u0E01', cps.front())) << "line starts with a mark: " << line;
      // These vowels are stored and drawn before the consonant they belong to, so a break straight
      // after one would separate the pair even though neither is a combining mark.
      EXPECT_FALSE(cps.back() >= 0x0E40 && cps.back() <= 0x0E44) << "line ends with a leading vowel: " << line;
    }
    // Nothing may be dropped or added at a break, since this text has no spaces to swallow.
    EXPECT_EQ(joined, text);
  }
}

TEST_F(TextRendererTest, SpacedScriptsBreakBetweenWords) {
  struct Case {
    const char* name;
    const char* text;
    int wrap;
  };
  const Case cases[] = {
      {"English", "Sort the goods on the shelves before the time runs out", 150},
      {"Korean", "선반 위의 상품을 정리하세요 콤보로 별을 모으세요", 120},
      {"Russian", "Рассортируйте товары на полках", 200},
      {"Thai phrases", "จัดเรียงสินค้า บนชั้นวาง ให้เรียบร้อย", 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = Renderer().BreakLines(c.text, Style(), c.wrap);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(Width(line, Style()), c.wrap) << line;
      EXPECT_NE(line.front(), ' ');
      EXPECT_NE(line.back(), ' ');
      // The space at a break belongs to neither line, so putting one space back between lines must
      // restore the text exactly.
      joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, c.text);
  }
}

TEST_F(TextRendererTest, OverlongWordsAndHardBreaks) {
  // A word wider than the line is cut between clusters.
  const std::vector<std::string> cut = Renderer().BreakLines("Supercalifragilistic", Style(), 60);
  // The word has no legal break, so it has to be cut inside; at least three pieces show that the
  // cutting repeats until the rest fits.
  ASSERT_GE(cut.size(), 3u);
  std::string joined;
  for (const std::string& line : cut) {
    EXPECT_LE(Width(line, Style()), 60) << line;
    joined += line;
  }
  EXPECT_EQ(joined, "Supercalifragilistic");

  // Narrower than any cluster: one cluster a line, marks kept with their base.
  EXPECT_EQ(Renderer().BreakLines("e\u0302\u0301a\u0915\u094D\u0937\u093F", Style(), 1),
            (std::vector<std::string>{"e\u0302\u0301", "a", "\u0915\u094D\u0937\u093F"}));

  // Newlines always break, empty lines count, CR is dropped.
  EXPECT_EQ(Renderer().BreakLines("A\r\n\nB  ", Style(), 0), (std::vector<std::string>{"A", "", "B"}));
  // A wrap width of 0 means no limit, so just the newlines split the text. The blank line between
  // A and B must still take up height, which makes three lines taller than two single ones.
  const TextSize one = Renderer().MeasureText("A", Style());
  const TextSize three = Renderer().MeasureText("A\n\nB", Style());
  EXPECT_EQ(three.lineCount, 3);
  EXPECT_GT(three.height, 2 * one.height);
}

TEST_F(TextRendererTest, MeasureMatchesRender) {
  const char* texts[] = {"Hello", "Sắp xếp hàng hóa", "จัดเรียงสินค้า", "棚の商品\n並べ替え"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Both the unwrapped path (0) and a width narrow enough to wrap are compared, since layout
    // code that measures and draws separately could drift apart in either.
    for (int wrap : {0, 80}) {
      const TextSize size = Renderer().MeasureText(text, Style(), wrap);
      const PlacedText placed = Renderer().Render(text, Style(), TextBox{wrap, 0});
      EXPECT_EQ(size.width, placed.image->width);
      EXPECT_EQ(size.height, placed.image->height);
      EXPECT_EQ(size.lineCount, placed.image->lineCount);
      ASSERT_NE(placed.image->surface, nullptr);
      EXPECT_EQ(placed.image->surface->w, size.width);
      EXPECT_EQ(placed.image->surface->h, size.height);
    }
  }
  // Empty text has no lines at all, unlike a blank line between two newlines, and gives an image
  // object without a surface. Callers must check the surface before using it.
  const TextSize empty = Renderer().MeasureText("", Style());
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.lineCount, 0);
  EXPECT_EQ(Renderer().Render("", Style()).image->surface, nullptr);
}

TEST_F(TextRendererTest, SizeAndBoldChangeTheMetrics) {
  const TextSize small = Renderer().MeasureText("Tolvane", Style(20));
  const TextSize large = Renderer().MeasureText("Tolvane", Style(40));
  // Doubling the size should double the metrics; the 0.2 leaves room for rounding to whole pixels.
  // The cast keeps the division from being an integer one.
  EXPECT_NEAR(static_cast<double>(large.width) / small.width, 2.0, 0.2);
  EXPECT_NEAR(static_cast<double>(large.height) / small.height, 2.0, 0.2);

  TextStyle bold = Style(40);
  bold.bold = true;
  EXPECT_GT(Renderer().MeasureText("Tolvane", bold).width, Renderer().MeasureText("Tolvane", Style(40)).width);
  // Ideographs keep their width in bold, but every script gets heavier strokes.
  for (const char* text : {"Tolvane", "ผู้เล่น", "क्षमा", "棚の商品", "상품"}) {
    SCOPED_TRACE(text);
    EXPECT_THAT(Renderer().MissingGlyphs(text, bold), IsEmpty());
    // Bold must cover at least a tenth more than regular. Comparing ink instead of width makes the
    // check work for ideographs too.
    EXPECT_GT(Ink(Renderer().Render(text, bold).image->surface.get()),
              1.1 * Ink(Renderer().Render(text, Style(40)).image->surface.get()));
  }
}

TEST_F(TextRendererTest, PlacesTheImageInTheBox) {
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    int boxW, boxH;
    // Expected offsets as fractions of the free space.
    double fx, fy;
  };
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 300, 100, 0, 0},
      {HorizontalAlign::Center, VerticalAlign::Middle, 300, 100, 0.5, 0.5},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 300, 100, 1, 1},
      {HorizontalAlign::Right, VerticalAlign::Top, 300, 100, 1, 0},
      {HorizontalAlign::Center, VerticalAlign::Middle, 0, 0, 0.5, 0.5},  // about the origin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
    TextStyle style = Style();
    style.horizontal = c.h;
    style.vertical = c.v;
    const PlacedText placed = Renderer().Render("Win", style, TextBox{c.boxW, c.boxH});
    // The offset is a share of the free space. With an image 40 wide, right alignment in a 300 box
    // gives 1 * (300 - 40) = 260. In a box of 0 the free space is negative, so centring gives 0.5
    // * (0 - 40) = -20, which puts the middle of the text on the origin. One pixel of tolerance
    // covers rounding.
    EXPECT_NEAR(placed.x, c.fx * (c.boxW - placed.image->width), 1.0);
    EXPECT_NEAR(placed.y, c.fy * (c.boxH - placed.image->height), 1.0);
  }
}

TEST_F(TextRendererTest, AlignsLinesInsideTheImage) {
  const int size = 24;
  for (HorizontalAlign align : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
    SCOPED_TRACE(static_cast<int>(align));
    TextStyle style = Style(size);
    style.horizontal = align;
    // The row of W's sets the image width, so the short second line has room to move and its
    // position shows the alignment.
    const PlacedText placed = Renderer().Render("WWWWWWWW\nI", style);
    SDL_Surface* surface = placed.image->surface.get();
    ASSERT_NE(surface, nullptr);
    // Both lines use the same font and size, so the middle row separates them and each half can be
    // searched for ink by itself.
    const int half = surface->h / 2;
    const testing::Bounds wide = OpaqueBounds(surface, 0, half);
    const testing::Bounds narrow = OpaqueBounds(surface, half, surface->h);
    ASSERT_FALSE(wide.Empty());
    ASSERT_FALSE(narrow.Empty());
    const double centre = (narrow.left + narrow.right) / 2.0;
    switch (align) {
      case HorizontalAlign::Left: EXPECT_LT(narrow.left, size / 2); break;
      case HorizontalAlign::Center: EXPECT_NEAR(centre, surface->w / 2.0, size / 4.0); break;
      case HorizontalAlign::Right: EXPECT_GT(narrow.right, surface->w - size / 2); break;
    }
  }
}

TEST_F(TextRendererTest, ColourAndGradient) {
  TextStyle solid = Style(48);
  solid.color = Rgba8{10, 200, 30, 255};
  const PlacedText plain = Renderer().Render("HHHH", solid);
  SDL_Surface* s = plain.image->surface.get();
  int maxAlpha = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const testing::Pixel p = PixelAt(s, x, y);
      // Fully transparent pixels show no colour, so theirs is not checked. Edge pixels are, and
      // must hold the exact colour: alpha is kept apart from it. Were the colour multiplied by
      // alpha, a half-covered pixel would read about 100 for green instead of 200.
      if (p.a == 0) continue;
      maxAlpha = std::max(maxAlpha, p.a);
      ASSERT_EQ(p.r, 10);
      ASSERT_EQ(p.g, 200);
      ASSERT_EQ(p.b, 30);
    }
  }
  EXPECT_EQ(maxAlpha, 255);

  TextStyle faded = solid;
  faded.color.a = 128;
  SDL_Surface* half = Renderer().Render("HHHH", faded).image->surface.get();
  int maxHalf = 0;
  for (int y = 0; y < half->h; ++y) {
    for (int x = 0; x < half->w; ++x) maxHalf = std::max(maxHalf, PixelAt(half, x, y).a);
  }
  // The style's alpha scales the coverage, so a fully covered pixel ends at 128 and no pixel goes
  // above it.
  EXPECT_EQ(maxHalf, 128);

  TextStyle gradient = Style(48);
  gradient.color = Rgba8{255, 0, 0, 255};
  gradient.gradientBottom = Rgba8{0, 0, 255, 255};
  SDL_Surface* g = Renderer().Render("HHHH", gradient).image->surface.get();
  const testing::Bounds ink = OpaqueBounds(g);
  ASSERT_FALSE(ink.Empty());
  // Returns the first inked pixel of a row. It is called just for the top and bottom rows of the
  // ink bounds, which hold at least one such pixel, so the empty fallback is not reached.
  auto inkColour = [&](int y) {
    for (int x = 0; x < g->w; ++x) {
      if (PixelAt(g, x, y).a > 0) return PixelAt(g, x, y);
    }
    return testing::Pixel{};
  };
  const testing::Pixel top = inkColour(ink.top);
  const testing::Pixel bottom = inkColour(ink.bottom);
  // Only the stronger channel is compared, because the outermost ink rows need not lie at the very
  // ends of the gradient.
  EXPECT_GT(top.r, top.b);
  EXPECT_GT(bottom.b, bottom.r);
}

TEST_F(TextRendererTest, CacheReturnsTheSameImageForUnchangedText) {
  TextStyle style = Style();
  // The shared renderer already has counts from earlier tests, so they are noted first. The two
  // calls below must then add one miss and one hit, which relies on this text and style not having
  // been drawn before.
  const TextCacheStats before = Renderer().CacheStats();
  const PlacedText first = Renderer().Render("Level 12", style, TextBox{200, 40});
  const PlacedText again = Renderer().Render("Level 12", style, TextBox{200, 40});
  EXPECT_EQ(first.image, again.image);
  EXPECT_EQ(first.image->surface.get(), again.image->surface.get());
  EXPECT_EQ(Renderer().CacheStats().hits, before.hits + 1);
  EXPECT_EQ(Renderer().CacheStats().misses, before.misses + 1);

  // Placement alone does not rasterise again.
  style.vertical = VerticalAlign::Bottom;
  // Box width stays 200 while the height and vertical alignment change, so the lines are the same
  // and only y moves.
  const PlacedText moved = Renderer().Render("Level 12", style, TextBox{200, 80});
  EXPECT_EQ(moved.image, first.image);
  EXPECT_NE(moved.y, first.y);

  // Anything that changes pixels does.
  TextStyle red = style;
  red.color = Rgba8{255, 0, 0, 255};
  TextStyle bold = style;
  bold.bold = true;
  TextStyle gradient = style;
  gradient.gradientBottom = Rgba8{0, 0, 0, 255};
  TextStyle bigger = style;
  bigger.pixelSize = 30;
  EXPECT_NE(Renderer().Render("Level 13", style, TextBox{200, 40}).image, first.image);
  EXPECT_NE(Renderer().Render("Level 12", red, TextBox{200, 40}).image, first.image);
  EXPECT_NE(Renderer().Render("Level 12", bold, TextBox{200, 40}).image, first.image);
  EXPECT_NE(Renderer().Render("Level 12", gradient, TextBox{200, 40}).image, first.image);
  EXPECT_NE(Renderer().Render("Level 12", bigger, TextBox{200, 40}).image, first.image);
  // A narrower box counts as a change as well, because its width is the wrap width and can alter
  // the lines.
  EXPECT_NE(Renderer().Render("Level 12", style, TextBox{50, 40}).image, first.image);
}

TEST(TextRendererCache, EvictsTheLeastRecentlyUsed) {
  TextRendererSettings settings;
  settings.cacheEntries = 2;
  TextRenderer renderer(settings);
  const TextStyle style;
  const auto a = renderer.Render("A", style).image;
  const auto b = renderer.Render("B", style).image;
  EXPECT_EQ(renderer.Render("A", style).image, a);  // A is now the most recent
  const auto c = renderer.Render("C", style).image;
  EXPECT_EQ(renderer.CacheStats().entries, 2u);
  // With room for two, the order after C is C, A. A has to be asked for before B: drawing B again
  // is a miss that pushes out another entry, and asking for B first would have pushed out A.
  EXPECT_EQ(renderer.Render("A", style).image, a);
  EXPECT_NE(renderer.Render("B", style).image, b);  // B went first
  EXPECT_EQ(renderer.CacheStats().entries, 2u);

  TextRendererSettings tiny;
  tiny.cacheBytes = 1;  // every image is over budget: only the newest stays
  TextRenderer small(tiny);
  small.Render("A", style);
  small.Render("B", style);
  EXPECT_EQ(small.CacheStats().entries, 1u);

  TextRendererSettings off;
  // Zero entries turns the cache off rather than keeping the newest image, so the same text is
  // drawn afresh each time.
  off.cacheEntries = 0;
  TextRenderer uncached(off);
  EXPECT_NE(uncached.Render("A", style).image, uncached.Render("A", style).image);
  EXPECT_EQ(uncached.CacheStats().entries, 0u);
}

// A font folder with only some of the faces, to see the fallbacks.
class FontFolder {
 public:
  explicit FontFolder(const std::vector<std::string>& files) {
    for (const std::string& name : files) {
      // Creating a link does not check its target, so a font that is not installed shows up later,
      // when the renderer tries to open it.
      std::filesystem::create_symlink(std::filesystem::path("/usr/share/fonts/truetype/noto") / name, dir_.Path() / name);
    }
  }
  // The name must not be one given to the constructor. Writing through an existing link would open
  // the installed font itself instead of a new file here.
  void WriteBroken(const std::string& name) const { dir_.Write(name, "this is not a font"); }
  TextRendererSettings Settings() const {
    TextRendererSettings settings;
    // Assigning replaces the whole list, so this folder is the only one named and fonts left out
    // of it count as missing.
    settings.fontDirectories = {dir_.Path().string()};
    return settings;
  }

 private:
  // Must outlive any renderer built from Settings, as fonts may be opened when text first needs
  // them. Its cleanup deletes the links and leaves their targets alone.
  TempDir dir_;
};

int CountErrors(const LogCapture& capture, const std::string& fragment) {
  int count = 0;
  // Counts messages, not matches, so a message that names the file twice still counts once.
  for (const std::string& message : capture.Messages(LogLevel::Error)) {
    if (message.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

TEST(TextRendererFonts, MissingOrBrokenFontLogsOnceAndFallsBack) {
  const std::vector<std::string> base = {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoLoopedThai-Regular.ttf",
                                         "NotoLoopedThai-Bold.ttf"};
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "broken" : "missing");
    // Made anew in each round and before the renderer, so it sees errors logged during
    // construction and the count of one applies to a single renderer.
    LogCapture capture;
    FontFolder folder(base);
    if (broken) folder.WriteBroken("NotoSansThai-Regular.ttf");
    TextRenderer renderer(folder.Settings());
    const TextStyle style;
    for (const char* text : {"ผู้เล่น", "รางวัล", "สินค้า"}) {
      EXPECT_THAT(renderer.MissingGlyphs(text, style), IsEmpty()) << text;  // Looped Thai stands in
      EXPECT_NE(renderer.Render(text, style).image->surface, nullptr);
    }
    // Three texts need the file and each is both checked and drawn, yet one error is expected: a
    // failed font is remembered, not tried and reported again.
    EXPECT_EQ(CountErrors(capture, "NotoSansThai-Regular.ttf"), 1);
    EXPECT_EQ(CountErrors(capture, "NotoSans-Regular.ttf"), 0);
  }
}

TEST(TextRendererFonts, TextWithoutAnyFontStillDraws) {
  LogCapture capture;
  FontFolder folder({"NotoSans-Regular.ttf"});
  TextRenderer renderer(folder.Settings());
  const TextStyle style;
  // The folder has a Latin face but no Thai one, so these glyphs are truly missing. With some font
  // open, boxes can still be drawn for them.
  EXPECT_THAT(renderer.MissingGlyphs("ผู้เล่น", style), Not(IsEmpty()));
  EXPECT_NE(renderer.Render("ผู้เล่น", style).image->surface, nullptr);  // boxes, not a crash
  renderer.Render("ผู้เล่น ๆ", style);
  int warnings = 0;
  for (const std::string& message : capture.Messages(LogLevel::Warning)) {
    // U+0E1C is the first letter of both texts. It is met in three calls, yet must be warned about
    // once per renderer.
    if (message.find("U+0E1C") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1);
  // Bold falls back to the regular file, emboldened.
  TextStyle bold;
  bold.bold = true;
  // No bold file is in the folder, so extra width here can only come from thickening the regular
  // face.
  EXPECT_GT(renderer.MeasureText("Tolvane", bold).width, renderer.MeasureText("Tolvane", style).width);

  TempDir empty;
  TextRendererSettings none;
  none.fontDirectories = {empty.Path().string()};
  TextRenderer nothing(none);
  const PlacedText placed = nothing.Render("Tolvane", style);
  // With no font at all there is not even a box to draw, so the result matches that of empty text:
  // no surface and zero width.
  EXPECT_EQ(placed.image->surface, nullptr);
  EXPECT_EQ(nothing.MeasureText("Tolvane", style).width, 0);
}

}  // namespace
}  // namespace engine::sdl
