# Sourced by the measuring scripts. build_targets DIR TARGET... builds the targets in the
# build directory DIR, or with DIR empty in the release preset's build/release, and sets
# build_dir to where they are.
build_targets() {
  if [ -n "$1" ]; then
    build_dir=$1
    shift
    cmake --build "$build_dir" -j2 --target "$@" >&2
  else
    shift
    build_dir=build/release
    cmake --preset release >/dev/null
    cmake --build --preset release --target "$@" >&2
  fi
}
