// The partner mode's request file is outside input: the transfer object must read any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/installation_structure.h"
#include "document/transfer_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CImportWaerme imp;
  imp.ParseText(std::string_view(reinterpret_cast<const char*>(data), size));
  CAufBauE aufbau;
  imp.UebernehmeStufe1(&aufbau);
  imp.UebernehmeStufe2(&aufbau);
  return 0;
}
