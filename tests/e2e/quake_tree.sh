# shellcheck shell=bash
# Shared by the end-to-end tests (source it from bash): Quake folders written byte by byte.

le32() {
  local value=$1
  # shellcheck disable=SC2059  # the format is the escaped bytes themselves
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((value & 255)) $((value >> 8 & 255)) \
    $((value >> 16 & 255)) $((value >> 24 & 255)))"
}

# write_pak PATH STORED_NAME...: a pak archive whose directory lists the names (entries of 64 bytes: the name in
# 56 bytes padded with zeros, then offset and length).
write_pak() {
  # Names are padded by their bytes, not their characters.
  local LC_ALL=C path=$1 name
  shift
  mkdir -p "$(dirname "$path")"
  {
    printf 'PACK'
    le32 12
    le32 $((64 * $#))
    for name in "$@"; do
      printf '%s' "$name"
      head -c $((56 - ${#name})) /dev/zero
      le32 12
      le32 0
    done
  } >"$path"
}

# write_standard_quake ROOT: id1 with its maps in a pak archive, and a mod "mymod" with loose maps.
write_standard_quake() {
  local root=$1
  write_pak "$root/id1/pak0.pak" maps/start.bsp maps/e1m1.bsp
  mkdir -p "$root/mymod/maps"
  : >"$root/mymod/maps/mymod.bsp"
  : >"$root/mymod/maps/other.bsp"
}
