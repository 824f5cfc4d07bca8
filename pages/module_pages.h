// The contract between a module and its input pages, kept on the window side: which module kind
// a tree item stands for, how its pages are made on one working copy, and how the module takes
// the copy back when the user leaves it.
//
// A module never touches a widget: its page factory names the templates of its pages through the
// GUI hook (calc/gui_hooks.h) for the working copy it made. The master dialog collects those
// names while the factory runs and makes each page through the page maker registered for its
// template. Kinds are entries of a table, not a switch over object types; a later kind is one
// entry more.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CObject;
class CModul;
class CQUARNBase;
class CZenthorDoc;
class CZntDialog;
class CNavigate;
class wxWindow;

// One page a module's factory asked for: the object the page edits (as the module named it, and
// as the values the page binds) and its template.
struct CSeitenWunsch {
  CObject* objekt = nullptr;
  CQUARNBase* daten = nullptr;
  int vorlage = 0;
};

// One open module: owns the working copy its pages edit, and takes it back.
class CModulArbeit {
 public:
  virtual ~CModulArbeit() = default;
  // The pages the module's factory asked for, in its order.
  std::vector<CSeitenWunsch> seiten;
  // Takes the copy over into the document's module: true when something differed (the document
  // is then marked modified). `baumNeu` is set when the structure changed and the tree must be
  // built anew.
  virtual bool Uebernehmen(bool& baumNeu) = 0;
  // The numbered module behind the pages (heat generator, connecting piece, chimney section,
  // chimney top), null for the others.
  virtual CModul* Nummeriert() { return nullptr; }
};

// A module kind. The tree knows the kind of each of its module items when it fills them, so the
// module is handed over as the object of that kind (`modul` points to it).
struct CModulArt {
  std::string name;  // the kind's name, for lookups and tests
  int befehl = 0;    // the menu command that opens the module
  // Makes the working copy and runs the module's page factory on it.
  std::function<std::unique_ptr<CModulArbeit>(void* modul, CZenthorDoc& doc)> oeffne;
};

// Every module kind the master dialog opens.
const std::vector<CModulArt>& ModulArten();
// The kind named `name`, null when there is none.
const CModulArt* ModulArt(const std::string& name);

// Runs the factory of `art` on `modul` and collects the pages it asks for (through the GUI hook,
// registered for the time of the call and restored afterwards).
std::unique_ptr<CModulArbeit> OeffneModul(const CModulArt& art, void* modul, CZenthorDoc& doc);

// Page makers by template id. A template without a page of its own yet gets a placeholder page
// (the module's heading, no fields), so the walk through a calculation passes it.
class CSeitenRegister {
 public:
  using Macher = std::function<std::unique_ptr<CZntDialog>(CQUARNBase* daten)>;
  void Registriere(int vorlage, Macher macher) { m_Macher[vorlage] = std::move(macher); }
  bool Hat(int vorlage) const { return m_Macher.count(vorlage) != 0; }
  // The page for `vorlage` on `daten` (not yet created as a window); null for an unknown template.
  std::unique_ptr<CZntDialog> Erzeuge(int vorlage, CQUARNBase* daten) const;
  std::vector<int> Vorlagen() const;

  // The navigator picture: the window library's schematic control made over control `platz` of
  // `fenster`, showing `knoten` of `doc` (null: the document's root, renewed with every rebuild).
  // Without a maker the master and the pages show none.
  using NavigatorMacher = std::function<wxWindow*(CNavigate* knoten, CZenthorDoc& doc, wxWindow& fenster, int platz)>;
  void SetNavigatorMacher(NavigatorMacher macher) { m_Navigator = std::move(macher); }
  const NavigatorMacher& Navigator() const { return m_Navigator; }

 private:
  std::map<int, Macher> m_Macher;
  NavigatorMacher m_Navigator;
};

// The register of the calculation program: the page maker of every template.
CSeitenRegister StandardSeitenRegister();
