# One place for the flags every target of ours builds with.
add_library(lobirex_flags INTERFACE)
add_library(Lobirex::Flags ALIAS lobirex_flags)
target_compile_options(lobirex_flags INTERFACE
  -Wall -Wextra -Wpedantic
  # Drawing arithmetic must not change with the optimiser: no fused multiply-add.
  -ffp-contract=off
  $<$<BOOL:${LOBIREX_WERROR}>:-Werror>)
target_include_directories(lobirex_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)
