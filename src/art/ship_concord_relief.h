#pragma once
// Ship sprites painted as relief, the way a lit model looks from above:
// plates are raised or sunk on a height field and coloured on a layer of
// their own; light from the upper left turns both into a shaded hull with
// highlights, crevice shade and cast shadows. A light layer adds engines,
// lamps and seams that shine unshaded and glow out into the black.
#include <functional>
#include <vector>

#include "art/art_image.h"
#include "art/fx_color.h"

namespace vx::art {

// How the relief takes the light.
struct ReliefLook {
  double ambient = 0.25;     // light on surfaces turned away from the lamp
  double diffuse = 0.85;
  double specular = 0.3;     // highlights on slopes facing the lamp
  double shininess = 20;
  double shadow = 0.5;       // darkness of cast shadows, 0..1
  double occlusion = 0.08;   // darkening per pixel of depth below the surroundings
  // Cool light from space behind the hull catching slopes that face the
  // lower right, so the shadowed side still stands out from the black.
  double rim = 0.35;
  Rgb rimColour = rgb8(120, 150, 210);
  double haloSigma = 2;      // reach of the glow around lights, in pixels
  double haloGain = 1.3;
  Rgb floor = rgb8(16, 18, 24);  // darkest hull colour: black is transparent in the game
};

class ShipRelief {
 public:
  using Path = std::function<void(cairo_t*)>;

  ShipRelief(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Cairo on the colour and the light layer, origin at the picture's centre.
  // Whatever the colour layer covers becomes hull.
  cairo_t* colour() { return colour_.cr(); }
  cairo_t* light() { return light_.cr(); }

  // Lifts what `path` (built in the colour layer's user space) encloses by
  // `amount` pixels, or sinks it when negative; the edges round off over
  // about `bevel` pixels.
  void raise(double amount, double bevel, const Path& path);
  // Lifts a ridge, or with a negative amount cuts a groove, along `path`
  // stroked `width` pixels wide (in device pixels, whatever the user scale).
  void raiseLine(double amount, double width, const Path& path);

  // Lights the hull and writes it into `sprite` (same size): hull pixels
  // are opaque, the glow beyond them is light fading to black.
  void render(ArtImage& sprite, const ReliefLook& look);

 private:
  ArtImage emptyMask();  // drawn in the colour layer's user space
  void addHeight(ArtImage& mask, double amount, double bevel, bool clipToMask);
  double heightAt(int x, int y) const;
  double shadowAt(int x, int y, const ReliefLook& look) const;
  Rgb shaded(int x, int y, const Rgb& albedo, double surroundings, const ReliefLook& look) const;

  int width_, height_;
  ArtImage colour_, light_;
  std::vector<double> heights_;
};

}  // namespace vx::art
