// The component bar's window-free half: the lines of the tender's first section sorted into eight
// fixed component groups by their dimension-assignment number, the list entries of a group, and a
// changed quantity carried into the section, the totals and the build-up's flags.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class CVELKDoc;
class CVelkArtikel;

namespace velkui {

inline constexpr int kBauteilGruppen = 8;
inline constexpr int kGruppeBoegen = 2;      // bends and angles: they decide the offset
inline constexpr int kGruppeOeffnungen = 4;  // cleaning and test openings: the second opening

// The group names in the order of the combo box entries.
const std::array<std::string, kBauteilGruppen>& BauteilGruppenNamen();
// The group (position) of a line with the dimension-assignment number `zuordnung`.
int BauteilGruppeVon(int zuordnung);
// A list entry: designation 1 padded to 70 characters, "@" and the article number.
std::string BauteilEintrag(const CVelkArtikel& zeile);
// The article number of an entry: the text after its first "@" (the whole text without one).
std::string ArtNrVonEintrag(const std::string& eintrag);

// One component group with copies of the section's lines that belong to it.
struct CBauteilart {
  std::string name;
  int index = -1;
  std::vector<std::unique_ptr<CVelkArtikel>> zeilen;  // in ascending order of designation 1
  double summe = 0.0;                                 // quantities of its lines with a unit length
};

class CBauteilListe {
 public:
  CBauteilListe();
  ~CBauteilListe();

  // Builds the groups anew from the first section of `doc` and sets the build-up's offset and
  // second-opening flags from them. The first group becomes the current one with its first line.
  void Fuelle(CVELKDoc& doc);

  const std::vector<CBauteilart>& Gruppen() const { return m_Gruppen; }
  // The group named `name` (-1: none).
  int GruppeNamens(const std::string& name) const;
  // The list entries of group `gruppe` in its order (none for an unknown group).
  std::vector<std::string> Eintraege(int gruppe) const;
  // The quantity of the first line of `gruppe` whose article number is the entry's; 0 without.
  double MengeVon(int gruppe, const std::string& eintrag) const;

  int Aktuell() const { return m_nAktuell; }
  void SetAktuell(int gruppe) { m_nAktuell = gruppe; }
  // The entry and quantity the bar shows after a fill.
  const std::string& BauteilText() const { return m_BauteilText; }
  double Menge() const { return m_dMenge; }

  enum class Anwendung { Angewendet, OhneZeile, Abgelehnt, Ungueltig };
  struct Ergebnis {
    Anwendung art;
    std::string meldung;  // the refusal's text (the line's limit message) or the invalid input's
  };
  // Applies the quantity `mengeText` to the entry's line in the first section of `doc`: it passes
  // the line's limits first; an empty or non-numeric text applies nothing. An applied quantity
  // adjusts the current group's sum and flags, the section's and document's totals, and marks the
  // document modified.
  Ergebnis WendeAn(CVELKDoc& doc, const std::string& eintrag, const std::string& mengeText);

 private:
  void ErzeugeGruppen();

  std::vector<CBauteilart> m_Gruppen;
  int m_nAktuell = 0;
  std::string m_BauteilText;
  double m_dMenge = 0.0;
};

}  // namespace velkui
