#pragma once
// Loading the picture lists: the permanent pictures, the menu pictures, the
// loading picture and the map objects of a battle.
#include <string_view>

#include "state/form.h"

namespace vx {

// List codes of nactizesoub.
enum ListCode { kZnaky, kPreviewShips, kPomObr, kShips, kWireframes, kLogin, kParticles, kPanel };

// Appends program directory + name + ".bmp" (name as the game writes it, e.g.
// "\data\menu\znak1") as a new item of the list with the given code.
PictureItem& nactizesoub(TForm1& form, std::string_view name, int listCode);

// Once per run: effects, the loaded panel items 38..43, the login frame.
void loadPermanentPictures(TForm1& form);
// Each time the menu is prepared: emblems, menu pictures and ship previews.
void loadMenuPictures(TForm1& form);

// Appends one item to ImageListLoading holding loading picture n (0..18);
// for any other n the item stays empty.
void nactiloading(TForm1& form, int n);

// Chooses, places and loads the map objects of a battle.
void nactimlhoviny(TForm1& form);
// Removes the map-object pictures again.
void smazmlhoviny(TForm1& form);

}  // namespace vx
