# Writes a C++ source that holds the catalogue table (data/tender/catalogue.csv) as bytes.
# Usage: cmake -DIN=<catalogue.csv> -DOUT=<generated .cpp> -P embed_catalogue.cmake
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from data/tender/catalogue.csv; do not edit.\n"
     "extern const unsigned char kCatalogueCsv[] = {\n${bytes}0};\n"
     "extern const unsigned long kCatalogueCsvSize = ${size}ul;\n")
