# One place for the flags every target of ours builds with.
add_library(lobirex_flags INTERFACE)
add_library(Lobirex::Flags ALIAS lobirex_flags)
target_compile_options(lobirex_flags INTERFACE
  -Wall -Wextra -Wpedantic
  # Drawing arithmetic must not change with the optimiser: no fused multiply-add.
  -ffp-contract=off
  # GCC 12 reports false -Wrestrict overlaps in ordinary string building ("x" + s) wherever
  # -O3 inlines it (a known fault of that compiler, mended in GCC 13); which lines it names
  # changes with every inlining decision, so the warning is off for GCC 12 and earlier only.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
  $<$<BOOL:${LOBIREX_WERROR}>:-Werror>)
target_include_directories(lobirex_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)
