#pragma once
// A picture browser for checking the art: every picture list, page by page.
// Any key or click turns the page; after the last page the program ends.
#include <vector>

#include "state/form.h"

namespace vx {

class Gallery {
 public:
  // Loads what the game only loads per battle (loading pictures, every map
  // object) into lists of its own.
  explicit Gallery(TForm1& form);
  void tick();
  int pageCount() const { return int(pages_.size()); }
  int currentPage() const { return page_; }

 private:
  struct Placement {
    int item;
    Rect area;  // where the whole picture is shown, scaled
  };
  struct Page {
    const ImageList* list;
    std::vector<Placement> placements;
  };

  void paginate(const ImageList& list);
  void drawPage();
  bool pageTurnRequested();

  TForm1& form_;
  ImageList loading_{"ImageListLoading (all loading pictures)"};
  ImageList mapObjects_{"ImageListNebulae (all map objects)"};
  ImageList sprites_{"ImageListShips (every class)"};
  ImageList wireframes_{"ImageListWireframes (every class)"};
  std::vector<Page> pages_;
  int page_ = 0;
  std::vector<bool> keysHeld_;
};

}  // namespace vx
