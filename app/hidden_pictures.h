#pragma once
// The thirteen pictures hidden behind the cells, as the window holds them.
#include "app/form1.h"
#include "game/rules/reward_picture.h"

struct HiddenPictureRow {
    kw::Image* TForm1::*member;
    const char* name;
    HiddenPicture picture;
    int left;           // in Panel1; the photograph of the disc stands a little further in
    bool shownAtStart;  // the topmost one shown lies in the gaps between the cells
};

// Bottom to top, as they lie on the board; the number board lies between the last two.
inline constexpr HiddenPictureRow kHiddenPictures[] = {
    {&TForm1::Image_Scheibe, "Image_Scheibe", HiddenPicture::Disc, 18, true},
    {&TForm1::Image_Frosch, "Image_Frosch", HiddenPicture::Frog, 15, false},
    {&TForm1::Image_Haase, "Image_Haase", HiddenPicture::Hare, 15, false},
    {&TForm1::Image_Pferd, "Image_Pferd", HiddenPicture::Horse, 15, true},
    {&TForm1::Image_Apfel, "Image_Apfel", HiddenPicture::Apple, 15, true},
    {&TForm1::Image_Rind, "Image_Rind", HiddenPicture::Cattle, 15, true},
    {&TForm1::Image_Kaktus, "Image_Kaktus", HiddenPicture::Cactus, 15, true},
    {&TForm1::Image_LBallons, "Image_LBallons", HiddenPicture::Balloons, 15, true},
    {&TForm1::Image_Schwan, "Image_Schwan", HiddenPicture::Swan, 15, true},
    {&TForm1::Image_Ente, "Image_Ente", HiddenPicture::Duck, 15, true},
    {&TForm1::Image_Torte, "Image_Torte", HiddenPicture::Cake, 15, true},
    {&TForm1::Image_Lamm, "Image_Lamm", HiddenPicture::Lamb, 15, true},
    {&TForm1::Image_Wagen, "Image_Wagen", HiddenPicture::Cart, 15, true},
};

// The window's image of a hidden picture.
kw::Image* HiddenPictureImage(HiddenPicture picture);
