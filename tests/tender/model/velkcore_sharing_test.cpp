// libvelkcore.so holds each global of the tender core once: a second shared library on it (as
// the extension is) sees the executable's unit table and settings file, and through the
// application object the program hands it, the program's document.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "tender_model_fixture.h"

extern "C" {
void ProbeAnwendung(CVELKApp* app);
const void* ProbeEinheitListe();
const void* ProbeApplication();
const char* ProbeProfileFile();
void* ProbeDokument();
}

namespace {

using velktest::TenderModelTest;

class VelkCoreSharing : public TenderModelTest {
 protected:
  void SetUp() override {
    TenderModelTest::SetUp();
    ProbeAnwendung(app_.get());
  }
  void TearDown() override {
    ProbeAnwendung(nullptr);
    TenderModelTest::TearDown();
  }
};

TEST_F(VelkCoreSharing, OneCopyOfEveryGlobal) {
  EXPECT_EQ(ProbeEinheitListe(), static_cast<const void*>(&EinheitListe()));
  EXPECT_EQ(ProbeApplication(), static_cast<const void*>(app_.get()));
  EXPECT_EQ(ProbeDokument(), static_cast<void*>(doc_.get()));
  const std::string pfad = app_->ChangeINI();
  EXPECT_EQ(std::string(ProbeProfileFile()), pfad);
}

// The module whose memory holds `p`.
std::string Modul(const void* p) {
  Dl_info info{};
  if (!dladdr(p, &info) || !info.dli_fname) return {};
  const std::string name = info.dli_fname;
  return name.substr(name.find_last_of('/') + 1);
}

// Pointer equality alone would not notice a second copy (the loader binds every caller to the
// first definition it finds); the table has to live in the core library itself.
TEST_F(VelkCoreSharing, TheGlobalsLiveInTheCoreLibrary) {
  EXPECT_EQ(Modul(&EinheitListe()), "libvelkcore.so");
  EXPECT_EQ(Modul(ProbeEinheitListe()), "libvelkcore.so");
  EXPECT_EQ(Modul(reinterpret_cast<const void*>(&velk::PlainFileName)), "libvelkcore.so");
}

TEST_F(VelkCoreSharing, TheLibrarySeesTheDocumentGoAway) {
  doc_.reset();
  EXPECT_EQ(ProbeDokument(), nullptr);
  EXPECT_EQ(ProbeApplication(), static_cast<const void*>(app_.get()));
}

}  // namespace
