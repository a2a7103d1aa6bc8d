# SPDX-License-Identifier: GPL-3.0-or-later
# x86-64 Linux with clang 14 and LLVM's C++ library, libc++, in place of
# GCC's libstdc++.
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
