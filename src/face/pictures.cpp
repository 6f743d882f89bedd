#include "face/pictures.h"

namespace rumona::face {

namespace {

// The pictures themselves, kept as XPM files so that they can be looked at as images.
#include "face/pictures/disc_black.xpm"
#include "face/pictures/disc_white.xpm"
#include "face/pictures/dog.xpm"
#include "face/pictures/edge_black.xpm"
#include "face/pictures/edge_white.xpm"
#include "face/pictures/face_smile.xpm"
#include "face/pictures/icon.xpm"
#include "face/pictures/owner.xpm"
#include "face/pictures/robot.xpm"
#include "face/pictures/up_arrow.xpm"

}  // namespace

const std::array<NumberedPicture, 8> pictures{{
    {BlackPiece, discBlackXpm},
    {WhitePiece, discWhiteXpm},
    {TurningBlack, edgeBlackXpm},
    {TurningWhite, edgeWhiteXpm},
    {SmilePortrait, faceSmileXpm},
    {OwnerPortrait, ownerXpm},
    {DogPortrait, dogXpm},
    {RobotPortrait, robotXpm},
}};

const Xpm icon = iconXpm;
const Xpm upArrow = upArrowXpm;

}  // namespace rumona::face
