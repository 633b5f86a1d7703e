#pragma once
// What the forms of one process share because nobody changes it once made:
// decoded picture files, the pictures drawn in code and the synthesised
// sounds. The simulator hands one to all its battles, so each is made once
// per run rather than once per battle.
#include <vector>

#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/once_cache.h"
#include "platform/sound_list.h"

namespace vx {

struct SharedAssets {
  OnceCache<Bitmap> pictureFiles;                     // by the file's path
  OnceCache<std::vector<PictureItem>> drawnPictures;  // by the list they belong to
  OnceCache<Wave> sounds;                             // by the sound's name
};

}  // namespace vx
