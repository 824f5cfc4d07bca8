// The manufacturer extension libvelkqk.so, linked at load time: its entry points behind the
// interface of the program object.
#include "tender/velk/extension_binding.h"

#include <utility>

#include "extension/converter.h"
#include "extension/velkqk.h"

namespace {

// Holds its converter by value, so the flag written through SetKeinHinweis and the number
// OhneArtikel reads belong to the same object and end with it.
class VelkqkKonverter : public CVelkErweiterung::Konverter {
 public:
  void SetKeinHinweis(int keinHinweis) override { m_Konverter.m_nKeinHinweis = keinHinweis; }
  void vGetZenthString(std::string& text, std::string& optionen) override {
    m_Konverter.vGetZenthString(text, optionen);
  }
  void vGetTemplateString(std::string vorlage, std::string optionen) override {
    m_Konverter.vGetTemplateString(std::move(vorlage), std::move(optionen));
  }
  int OhneArtikel() const override { return m_Konverter.m_nOhneArtikel; }

 private:
  CSP_Zenth2VELK m_Konverter;
};

class Velkqk : public CVelkErweiterung {
 public:
  // The leading :: is needed here and in GetOptionen: without it the name would find this member
  // itself, and the call would recurse without end.
  void SetPointers(CDLLDatabase* datenbank, CVELKApp* app) override { ::SetPointers(datenbank, app); }
  void GetOptionen(int schornSystem, int verbindSystem, int modus, const std::string& text, std::string& optionen,
                   int* result) override {
    ::GetOptionen(schornSystem, verbindSystem, modus, text, optionen, result);
  }
  // Every call makes a new converter, which the caller owns; no converter object is reused between
  // calls.
  std::unique_ptr<Konverter> NeuerKonverter() override { return std::make_unique<VelkqkKonverter>(); }
};

}  // namespace

std::unique_ptr<CVelkErweiterung> BindeErweiterung() { return std::make_unique<Velkqk>(); }
