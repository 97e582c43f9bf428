# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that use a clean Debian 12 (check-package,
# check-source-package): made once with debootstrap from the archive this
# machine's own apt uses, kept in build-package/bookworm, and copied afresh
# for each check. Needs root and $root (the tree's top).

# The archive this machine's own apt uses for bookworm, never one of ours.
apt_mirror() {
  {
    awk '$1 == "deb" && $0 ~ /bookworm/ && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
    awk 'tolower($1) == "uris:" { uri = $2 } tolower($1) == "suites:" && $0 ~ /bookworm( |$)/ && uri !~ /security/ { print uri; exit }' \
      /etc/apt/sources.list.d/*.sources 2>/dev/null
  } | head -n 1
}

# Makes a fresh copy of the clean system and sets $system to it; it is
# removed when the script ends.
fresh_clean_system() {
  "$root/scripts/setup" debootstrap
  local mirror base
  mirror=$(apt_mirror)
  [ -n "$mirror" ] || { echo "$(basename "$0"): no bookworm archive in this machine's apt sources" >&2; exit 1; }
  base=$root/build-package/bookworm
  if [ ! -f "$base/.complete" ]; then
    rm -rf "$base"
    # Once more if the archive fails us half-way.
    debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null ||
      { rm -rf "$base" && debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null; }
    touch "$base/.complete"
  fi
  system=$(mktemp -d "$root/build-package/check.XXXXXX")
  trap 'umount "$system/proc" 2>/dev/null || true; rm -rf "$system"' EXIT
  cp -a "$base/." "$system"
  mount -t proc proc "$system/proc"
  cp /etc/resolv.conf "$system/etc/resolv.conf"
}

in_system() {
  chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"
}
