# SPDX-License-Identifier: MIT
# The save-file interop test with .NET's BinaryFormatter (Mono): a game-side tool and
# a C# program compiled at test time. Skipped (exit 77) where mcs or mono is absent.
add_executable(sg_save_interop ${CMAKE_CURRENT_SOURCE_DIR}/persistence/interop/SaveInteropTool.cpp)
target_compile_definitions(sg_save_interop PRIVATE SG_INTEROP_TOOL=1)
target_link_libraries(sg_save_interop PRIVATE shroomguard_core)
sg_warnings(sg_save_interop)
add_test(NAME persistence.MonoInterop
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/persistence/interop/run-interop.sh
                 $<TARGET_FILE:sg_save_interop> ${CMAKE_CURRENT_BINARY_DIR}/mono-interop)
set_tests_properties(persistence.MonoInterop PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
