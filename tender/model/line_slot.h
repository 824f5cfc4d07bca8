// The place of one line in its section. A section filled by a catalogue search shares the lines of
// that search with every other section of its document that found the same list: a take-over
// builds hundreds of sections, each holding the whole catalogue list of its system and diameter,
// of which only a few lines are ever changed. A shared line is copied into the section the first
// time it is reached for a change (copy on write); reading it never copies it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tender/model/article_line.h"

namespace velk {

class Zeilenplatz {
 public:
  Zeilenplatz() = default;
  // A line of the section's own (the usual way a section takes a new line).
  Zeilenplatz(std::unique_ptr<CVelkArtikel> eigen) : p_(std::move(eigen)) {}  // NOLINT(google-explicit-constructor)
  // A line shared with the other places that hold `zeile`.
  static Zeilenplatz Geteilt(std::shared_ptr<CVelkArtikel> zeile) {
    Zeilenplatz z;
    z.p_ = std::move(zeile);
    return z;
  }

  // The line for a change: a shared line is first copied into this place.
  CVelkArtikel* get() {
    if (p_.use_count() > 1) p_ = Kopie(*p_);
    return p_.get();
  }
  // The line for reading; it may be shared.
  const CVelkArtikel* get() const { return p_.get(); }
  CVelkArtikel* operator->() { return get(); }
  const CVelkArtikel* operator->() const { return get(); }
  CVelkArtikel& operator*() { return *get(); }
  const CVelkArtikel& operator*() const { return *get(); }
  explicit operator bool() const { return static_cast<bool>(p_); }

  // True while other places hold the same line.
  bool IstGeteilt() const { return p_.use_count() > 1; }
  // The line itself, shared or not, for what every holder would do to it alike (the numbering of
  // a line without quantity) and for the record written through the archive's one interface.
  CVelkArtikel* Gemeinsam() const { return p_.get(); }

  // A copy of every value `quelle` holds, of the same document.
  static std::unique_ptr<CVelkArtikel> Kopie(const CVelkArtikel& quelle);

 private:
  std::shared_ptr<CVelkArtikel> p_;
};

// The lines of a section in their order.
using Zeilenliste = std::vector<Zeilenplatz>;

}  // namespace velk
