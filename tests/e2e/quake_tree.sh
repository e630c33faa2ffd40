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

# write_map PATH TITLE: a map of version 29 whose worldspawn carries TITLE as its message; its other lumps are empty.
write_map() {
  local LC_ALL=C path=$1 entities
  entities=$(printf '{\n"classname" "worldspawn"\n"message" "%s"\n}' "$2")
  mkdir -p "$(dirname "$path")"
  {
    le32 29
    le32 124                     # the entity lump right after the header of 4 + 15 * 8 bytes
    le32 $((${#entities} + 1))   # with its closing zero
    head -c 112 /dev/zero
    printf '%s' "$entities"
    head -c 1 /dev/zero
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
