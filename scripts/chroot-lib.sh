# Helpers for checking the installed game in a minimal Debian system of its own: a bookworm made
# with debootstrap from the mirror the machine's apt sources name, kept as a tarball, unpacked into
# a fresh root for each check. The root gets its own /dev (debootstrap's nodes, a new devpts
# instance, a tmpfs for /dev/shm), its own /proc and /run; nothing of the machine's file system is
# bound into it, and every mount under it comes down before anything under it is removed.
#
# Sourced by scripts/check-fresh-system (and by any later check that installs other packages):
#   fresh_root_make ROOT         unpack the cached base (made first when missing) into ROOT
#   fresh_root_mount ROOT        mount /proc, /dev/pts, /dev/shm, /run, /tmp
#   fresh_root_install ROOT DEB... install .deb files with apt-get --no-install-recommends
#   fresh_root_run ROOT CMD...   run a command as root in ROOT
#   fresh_root_cleanup ROOT      unmount everything under ROOT (deepest first), then remove it
# QUORVANE_FRESH_CACHE is the folder of the base tarball (default /var/cache/quorvane-fresh).

fresh_cache=${QUORVANE_FRESH_CACHE:-/var/cache/quorvane-fresh}
fresh_suite=bookworm

# The Debian mirror of the machine's apt sources (deb822 .sources or one-line lists).
fresh_mirror() {
    local uri
    uri=$(grep -hsE '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null \
        | awk '{print $2}' | grep -v -- '-security' | head -n1)
    if [ -z "$uri" ]; then
        uri=$(grep -hsE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
            | awk '{for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' \
            | grep -v -- '-security' | head -n1)
    fi
    echo "${uri:-http://deb.debian.org/debian}"
}

# The cached base system, made with debootstrap when missing: the finished root, as a tarball.
fresh_base() {
    local tarball="$fresh_cache/$fresh_suite-minbase.tar"
    if [ ! -s "$tarball" ]; then
        command -v debootstrap >/dev/null || apt-get install -y debootstrap >/dev/null
        mkdir -p "$fresh_cache"
        local work
        work=$(mktemp -d "$fresh_cache/make.XXXXXX")
        echo "making the $fresh_suite base from $(fresh_mirror) (cached in $tarball)" >&2
        if ! debootstrap --variant=minbase "$fresh_suite" "$work/root" "$(fresh_mirror)" \
            >"$work/log" 2>&1; then
            tail -n 20 "$work/log" >&2
            fresh_root_cleanup "$work"
            return 1
        fi
        rm -rf "$work/root/var/cache/apt/archives/"*.deb
        if ! fresh_root_unmount "$work/root" \
            || ! tar -C "$work/root" --one-file-system --numeric-owner -cf "$work/base.tar" .; then
            fresh_root_cleanup "$work"
            return 1
        fi
        mv "$work/base.tar" "$tarball"
        fresh_root_cleanup "$work"
    fi
    echo "$tarball"
}

# A new root from the cached base.
fresh_root_make() {
    local root=$1 tarball
    tarball=$(fresh_base) || return 1
    mkdir -p "$root"
    tar -C "$root" --numeric-owner -xpf "$tarball"
    echo "deb $(fresh_mirror) $fresh_suite main" >"$root/etc/apt/sources.list"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    # No service starts inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
}

fresh_root_mount() {
    local root=$1
    mount -t proc proc "$root/proc"
    mkdir -p "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    # /dev/ptmx of debootstrap's nodes is a node of the machine's devpts: point it at the new one.
    rm -f "$root/dev/ptmx"
    ln -s pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount -t tmpfs -o mode=0755,nosuid,nodev run "$root/run"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
}

fresh_root_run() {
    local root=$1
    shift
    env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive chroot "$root" "$@"
}

fresh_root_install() {
    local root=$1 deb names=()
    shift
    mkdir -p "$root/root/debs"
    for deb in "$@"; do
        cp "$deb" "$root/root/debs/"
        names+=("/root/debs/$(basename "$deb")")
    done
    fresh_root_run "$root" apt-get -q update >/dev/null
    fresh_root_run "$root" apt-get -q -y --no-install-recommends install "${names[@]}"
}

# Every mount under ROOT, deepest first.
fresh_root_mounts() {
    findmnt -R -n -r -o TARGET --target "$1" 2>/dev/null \
        | awk -v root="$(realpath -m "$1")" '$0 == root || index($0, root "/") == 1' \
        | awk '{print length($0) " " $0}' | sort -rn | cut -d' ' -f2-
}

fresh_root_unmount() {
    local root=$1 target
    [ -d "$root" ] || return 0
    root=$(realpath "$root")
    while read -r target; do
        [ -n "$target" ] || continue
        umount "$target" 2>/dev/null || umount -l "$target" 2>/dev/null || true
    done < <(fresh_root_mounts "$root")
    # Anything left (mounted meanwhile): once more, recursively.
    if [ -n "$(fresh_root_mounts "$root")" ]; then
        umount -R "$root" 2>/dev/null || true
    fi
    [ -z "$(fresh_root_mounts "$root")" ]
}

fresh_root_cleanup() {
    local root=$1
    [ -n "$root" ] && [ "$root" != / ] || return 1
    [ -e "$root" ] || return 0
    if ! fresh_root_unmount "$root"; then
        echo "still mounted under $root, left in place:" >&2
        fresh_root_mounts "$root" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}
