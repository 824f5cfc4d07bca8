// libvelkqk.so as the tender program binds it: linked at load time, with the entry points under
// their plain names, sharing libvelkcore.so's one copy of the tender core with the program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "extension/velkqk.h"
#include "tender/model/application.h"

namespace {

TEST(LibraryExports, EntryPointsCarryTheirPlainNames) {
  for (const char* name : {"SetPointers", "GetOptionen"}) {
    void* symbol = ::dlsym(RTLD_DEFAULT, name);
    ASSERT_NE(symbol, nullptr) << name;
    Dl_info info{};
    ASSERT_NE(::dladdr(symbol, &info), 0) << name;
    EXPECT_NE(std::string(info.dli_fname).find("libvelkqk.so"), std::string::npos) << info.dli_fname;
  }
  EXPECT_EQ(reinterpret_cast<void*>(&GetOptionen), ::dlsym(RTLD_DEFAULT, "GetOptionen"));
}

TEST(LibraryExports, TheLibrarySeesTheProgramsApplicationObject) {
  // The program hands its application object in through SetPointers: the library works on what
  // the program made, and the core's code it calls lives once, in libvelkcore.so.
  CVELKApp app;
  CVelkqkApp& bibliothek = CVelkqkApp::Get();
  CDLLDatabase* const vorherDb = bibliothek.m_pDatenbank;
  CVELKApp* const vorherApp = bibliothek.m_pApp;
  SetPointers(nullptr, &app);
  EXPECT_EQ(bibliothek.m_pApp, &app);
  SetPointers(vorherDb, vorherApp);
  Dl_info info{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&velk::PlainFileName), &info), 0);
  EXPECT_NE(std::string(info.dli_fname).find("libvelkcore.so"), std::string::npos) << info.dli_fname;
}

TEST(LibraryExports, OptionsWithoutResultPointerOrGroups) {
  std::string optionen = "alt";
  GetOptionen(0, 0, 1, "<ABGASANLAGE>", optionen, nullptr);
  EXPECT_EQ(optionen, "");
  GetOptionen(0, 0, 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=76 DURCHM=150 LAENGE=9></SCHORNTEMPLATE>", optionen, nullptr);
  EXPECT_NE(optionen.find("<SCHORN ERWPAKET="), std::string::npos);
}

}  // namespace
