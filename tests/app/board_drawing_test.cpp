// What the window shows of the board: faces, frames, the picture layer and its rules.
#include "form_fixture.h"

using namespace kw;

class BoardDrawingTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Application.ShowMainForm();
        // The board as the open curtains leave it.
        Form1->Panel_Vor1->SetVisible(false);
        Form1->Panel_Vor2->SetVisible(false);
        Form1->Image_Zahlenfeld->SetVisible(false);
        Paint();
    }
    void Paint() { Form1->PaintPendingWithin(Form1->Bounds()); }
    Pixel At(int x, int y) const { return backend.FramePixel(x, y); }
    static Pixel PictureAt(const Image* image, int x, int y) { return image->Picture()->At(x, y); }
    void HideCellsAndPictures() {
        for (Panel* cell : Form1->Panel_Z) cell->SetVisible(false);
        for (Control* c : Form1->Panel1->Children())
            if (!c->Windowed()) c->SetVisible(false);
    }
    static constexpr Pixel kFace = ToPixel(clBtnFace);
    static constexpr Pixel kShadow = ToPixel(clBtnShadow);
    static constexpr Pixel kFrame = PixelRGB(255, 152, 102);
};

TEST_F(BoardDrawingTest, CellZeroShowsATwoPixelStripOfItsHighlightFaceAtTheRight) {
    // Cell 00 stands at window 28, 89; its highlight face at 31, 92, its 97-px normal face at 32, 93.
    const Image* za = Form1->Image_ZA[0];
    const Image* zb = Form1->Image_ZB[0];
    ASSERT_NE(za->Picture(), nullptr);
    for (int y : {100, 150, 190}) {
        EXPECT_EQ(At(129, y), PictureAt(za, 98, y - 92));
        EXPECT_EQ(At(130, y), PictureAt(za, 99, y - 92));
        EXPECT_EQ(At(131, y), kFace);  // one column of the panel face beyond it
        EXPECT_EQ(At(128, y), PictureAt(zb, 96, y - 93));
    }
    // The 1-px strip of the highlight face along the top and left of every cell.
    EXPECT_EQ(At(60, 92), PictureAt(za, 29, 0));
    EXPECT_EQ(At(31, 150), PictureAt(za, 0, 58));
    // Cell 01's normal face covers its highlight face up to the right edge.
    EXPECT_EQ(At(239, 150), PictureAt(Form1->Image_ZB[1], 99, 57));
}

TEST_F(BoardDrawingTest, TheBoardFrameShowsAsARingAroundTheSunkenBoard) {
    for (auto [x, y] : {std::pair{20, 300}, {466, 300}, {240, 80}, {240, 528}}) EXPECT_EQ(At(x, y), kFrame) << x << "," << y;
    EXPECT_EQ(At(16, 300), ToPixel(clBtnHighlight));  // its own raised edge
    for (int x = 24; x < 28; ++x) EXPECT_EQ(At(x, 300), kShadow);  // the sunken 4-px frame of Panel1
    // Making the frame yellow colours only the ring.
    Pixel cell = At(60, 150);
    Form1->Panel2->SetColor(clYellow);
    Paint();
    EXPECT_EQ(At(20, 300), ToPixel(clYellow));
    EXPECT_EQ(At(25, 300), kShadow);
    EXPECT_EQ(At(60, 150), cell);
}

TEST_F(BoardDrawingTest, OnlyExactWhiteOfATransparentPictureIsLeftOut) {
    HideCellsAndPictures();
    Bitmap picture{410, 410, std::vector<Pixel>(410 * 410, PixelRGB(255, 255, 255))};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) picture.pixels[y * 410 + x] = PixelRGB(254, 255, 255);
    Form1->Image_Wagen->SetPicture(&picture);
    Form1->Image_Wagen->SetVisible(true);
    Paint();
    // Image_Wagen's area starts at window 39, 100.
    EXPECT_EQ(At(39 + 100, 100 + 100), PixelRGB(254, 255, 255));
    EXPECT_EQ(At(39 + 300, 100 + 300), kFace);
    Form1->Image_Wagen->SetPicture(nullptr);
}

TEST_F(BoardDrawingTest, TheDiscIsScaledToFitAtTheTopLeftOfItsArea) {
    const Image* disc = Form1->Image_Scheibe;
    ASSERT_NE(disc->Picture(), nullptr);
    ASSERT_EQ(disc->Picture()->width, 443);
    ASSERT_EQ(disc->Picture()->height, 430);
    EXPECT_EQ(disc->PictureRect(), (Rect{0, 0, 410, 397}));
    HideCellsAndPictures();
    Form1->Image_Scheibe->SetVisible(true);
    Paint();
    // Its area starts at window 42, 100: the 13 rows below the picture show the board.
    for (int x = 42; x < 452; x += 37) EXPECT_EQ(At(x, 100 + 400), kFace);
}

TEST_F(BoardDrawingTest, TheBoardPictureIsCutToItsFourHundredThirtyPixels) {
    const Image* field = Form1->Image_Zahlenfeld;
    ASSERT_NE(field->Picture(), nullptr);
    ASSERT_EQ(field->Picture()->width, 436);
    HideCellsAndPictures();
    Form1->Image_Zahlenfeld->SetVisible(true);
    Paint();
    // At window 29, 90; its column 429 is the last one shown, then Panel1's frame.
    EXPECT_EQ(At(29 + 429, 200), PictureAt(field, 429, 110));
    EXPECT_EQ(At(29 + 430, 200), ToPixel(clBtnHighlight));
    EXPECT_EQ(At(100, 90 + 429), PictureAt(field, 71, 429));
}

TEST_F(BoardDrawingTest, BeforeTheFirstGameThePicturesShowOnlyInTheGapsBetweenCells) {
    // The 2-px gap between cells 00 and 01 shows the picture layer, not the board face.
    Pixel gap = At(134 + 1, 150);
    HideCellsAndPictures();
    Paint();
    EXPECT_EQ(At(135, 150), kFace);
    EXPECT_NE(gap, kFace);
}

TEST_F(BoardDrawingTest, TheBannerLetsTheWindowColourThroughItsWhiteOnly) {
    const Image* banner = Form1->Image_Anleitung;
    ASSERT_NE(banner->Picture(), nullptr);
    const Bitmap& picture = *banner->Picture();
    int white = 0, drawn = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            Pixel p = picture.At(x, y);
            Pixel shown = At(176 + x, 12 + y);
            if (p == PixelRGB(255, 255, 255)) {
                ++white;
                ASSERT_EQ(shown, ToPixel(clMoneyGreen)) << x << "," << y;
            } else {
                ++drawn;
                ASSERT_EQ(shown, p) << x << "," << y;
            }
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(drawn, 1000);  // the two lines of letters and their shadows
}
