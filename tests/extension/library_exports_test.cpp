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
  // One application object per process, registered in libvelkcore.so: what the program made is
  // what the extension's side of the core answers.
  CVELKApp app;
  EXPECT_EQ(CVELKApp::Get(), &app);
  Dl_info info{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&CVELKApp::Get), &info), 0);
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
