// The project library "ProjectDLL" and the web-portal library "_ZarvWEB" (see
// outside_library_abi.h for their calling convention).
//
// Both are partners' code loaded at run time, so every answer is treated as outside input: a
// function is called only while the library is loaded and exports it, blocks handed back are
// size-checked and freed here, text buffers are read no further than their size, counts and
// dimensions are range-checked before anything uses them. Texts cross the boundary as
// Windows-1252 and are UTF-8 on our side.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "exchange/outside_library_abi.h"
#include "platform/dynlib/dynlib.h"

// Largest block a library may hand back [bytes]; calculation files are far smaller.
inline constexpr std::size_t kMaxBibliotheksBlock = 64u * 1024u * 1024u;

// Takes over a block a library handed back: copies its bytes into `bytes`, frees the block and
// its data. False (bytes empty, `fehler` set) for a block too large or with a size but no data;
// the block is freed in every case. A null block answers false with an empty `fehler`.
bool UebernehmeBibliotheksBlock(QkGlobalBlock* block, std::string& bytes, std::string* fehler);

class CProjektBibliothek {
 public:
  static constexpr const char* kName = "ProjectDLL.dll";

  CProjektBibliothek() = default;
  ~CProjektBibliothek();
  CProjektBibliothek(const CProjektBibliothek&) = delete;
  CProjektBibliothek& operator=(const CProjektBibliothek&) = delete;

  // Loads the library from the program folder; false with a German reason.
  bool Laden(std::string* fehler = nullptr);
  void Freigeben();
  bool IstGeladen() const { return m_lib.IsLoaded(); }
  bool Exportiert(std::string_view name);

  // The save: false (nothing called) when the library is not loaded or lacks the function.
  bool WriteBerechnung(int anlageId, int& bibliothekWert, int& berechnungId, const std::string& berechnung,
                       const std::string& ergebnis1, const std::string& ergebnis2, int flag1, int flag2,
                       std::string* fehler = nullptr);
  // 1 a calculation came back in `bytes`; 0 none (or the function is not there); -1 the answer
  // was unusable (`fehler`).
  int ReadBerechnung(int berechnungId, std::string& bytes, std::string* fehler = nullptr);

  // --- structure import -------------------------------------------------------------------------
  // True when Start, StoppDAO, GetAufbau, GetWrzVerb, GetSchorn and GetProjekt are all exported.
  bool HatStrukturImport();
  bool Start();
  void StoppDAO();

  struct Aufbau {
    int art = 0;                                    // 0 single, 1 multiple occupancy
    int anordnung = 0;                              // arrangement value
    int belegungen = 1;                             // occupancies
    std::array<int, QK_MAX_BELEGUNGEN> anzahlen{};  // heat generators per occupancy
  };
  // Hands `a` in and takes the library's answer back; false (a unchanged) when the answer is out
  // of range: kind not 0/1, occupancies outside 1..50, a count outside 0..50.
  bool GetAufbau(Aufbau& a, std::string* fehler = nullptr);

  struct WrzVerb {
    std::string beschreibung, hersteller, typ;  // heat generator
    int brennstoff = 0;                         // fuel index
    double leistungVoll = 0.0;                  // rated output at full load [kW]
    double leistungTeil = 0.0;                  // rated output at part load [kW]
    std::string verbBauart;                     // connecting-piece construction
    int form = 0;                               // shape code 0..3
    double durchmesser = 0.0, weite2 = 0.0;     // [m]
    double laenge = 0.0, hoehe = 0.0;           // stretched length, effective height [m]
  };
  bool GetWrzVerb(int belegung, int position, WrzVerb& w, std::string* fehler = nullptr);

  struct Schorn {
    std::string bauart;
    int form = 0;
    double durchmesser = 0.0, weite2 = 0.0, laenge = 0.0, hoehe = 0.0;  // [m]
  };
  bool GetSchorn(Schorn& s, std::string* fehler = nullptr);

  // Recipient name 1, name 2, street, postcode, place; site name 1, name 2, street, postcode,
  // place; project number.
  using Projekt = std::array<std::string, 11>;
  bool GetProjekt(Projekt& p, std::string* fehler = nullptr);

 private:
  plat::DynLib m_lib;
};

class CPortalBibliothek {
 public:
  static constexpr const char* kName = "_ZarvWEB.dll";

  CPortalBibliothek() = default;
  // Calls StoppDAO (when exported) and frees the library.
  ~CPortalBibliothek();
  CPortalBibliothek(const CPortalBibliothek&) = delete;
  CPortalBibliothek& operator=(const CPortalBibliothek&) = delete;

  bool Laden(std::string* fehler = nullptr);
  void Schliessen();
  bool IstGeladen() const { return m_lib.IsLoaded(); }

  // The project text of `projektId`: true with the text (cut at its first zero byte) when the
  // library gave a block; false when it gave none or an unusable one (`fehler` then set).
  bool GetProjektDaten(const std::string& projektId, std::string& text, std::string* fehler = nullptr);
  bool WriteBerechnug(const std::string& projektId, const std::string& berechnung);
  // The library's answer; 0 also when the function cannot be called (nothing more to send).
  int WriteErgebnis(const std::string& projektId, const std::string& code, const std::string& label,
                    const std::string& name, const std::string& wert, int ok);

 private:
  plat::DynLib m_lib;
};
