#include "app/hidden_pictures.h"

kw::Image* HiddenPictureImage(HiddenPicture picture) {
    for (const HiddenPictureRow& row : kHiddenPictures)
        if (row.picture == picture) return Form1->*row.member;
    return nullptr;  // every picture has its row
}
