# Sourced by the scripts in this folder: the one place that says how each
# build folder is configured, so that scripts/run and scripts/test share
# their binaries instead of rebuilding each other's, and how many jobs the
# builds and test runs use.
#
#   JOBS=N      build and test parallelism (default: the number of cores)

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

JOBS=${JOBS:-$(nproc)}
if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a positive number of jobs, not \"$JOBS\"" >&2
  exit 2
fi

# Configures build/<name> (again, when it exists: the same arguments leave
# what is built as it is):
#   plain     optimised as a release is (its benchmarks are the ones the
#             README quotes); scripts/run uses it too
#   sanitize  AddressSanitizer and UndefinedBehaviorSanitizer, with line
#             tables for their reports
#   cross     the board's build: Debian armhf, through cmake/armhf.cmake,
#             without the benchmarks (they measure the build host)
# None carries full debug information, which would double the build time.
configure_build() {
  local name=$1
  local args
  case "$name" in
    plain) args=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG") ;;
    sanitize)
      # The benchmarks are measured in the plain build only.
      args=(-DOMBRA_SANITIZE=ON -DOMBRA_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
      ;;
    cross)
      args=("-DCMAKE_TOOLCHAIN_FILE=$top/cmake/armhf.cmake" -DOMBRA_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release
        "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
      ;;
    *)
      echo "no build named $name" >&2
      return 1
      ;;
  esac
  cmake -S "$top" -B "$top/build/$name" -G Ninja -DOMBRA_WERROR=ON "${args[@]}" >/dev/null
}
