# Shared by the fresh-machine benchmarks (sourced, not run): a Debian 12 root made by debootstrap
# (its standard variant, from the archive and suites this machine's apt uses, once, kept in
# WORK/base), copied per run, and commands run inside the copy as root.

# fresh_root WORK: copies the base root (made first if missing) to WORK/root; prints its path.
fresh_root() {
    local work=$1 mirror
    local base=$work/base root=$work/root
    if [ ! -x "$base/bin/bash" ]; then
        # The first archive of the machine's own sources that carries Debian 12 itself.
        mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
        [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
        echo "-- debootstrap bookworm from the machine's archive into $base" >&2
        rm -rf "$base"
        debootstrap bookworm "$base" "$mirror" >"$work.debootstrap.log" 2>&1 || {
            echo "debootstrap failed: $(tail -n 5 "$work.debootstrap.log")" >&2
            return 1
        }
        # The same archives and suites as this machine (updates and security included).
        cp /etc/apt/sources.list.d/*.sources "$base/etc/apt/sources.list.d/" 2>/dev/null || true
        rm -f "$base/var/cache/apt/archives/"*.deb
    fi
    rm -rf "$root"
    cp -a "$base" "$root"
    echo "$root"
}

# installed ROOT: dpkg's count of the root's installed packages and the sum of their installed
# sizes in KiB.
installed() {
    chroot "$1" dpkg-query -W -f='${Installed-Size}\n' | awk '{ n++; s += $1 } END { print n, s }'
}

# downloaded ROOT: megabytes of the packages apt fetched, and of the package lists.
downloaded() {
    echo "$(du -cm "$1/var/cache/apt/archives/"*.deb | tail -n 1 | cut -f1)" \
        "$(du -sm "$1/var/lib/apt/lists" | cut -f1)"
}

# in_root ROOT COMMAND: runs the shell command in the root as root, in a clean environment
# (DISPLAY passed on where set), with /proc, /dev and /sys, and the X socket folder where
# FRESH_X_SOCKETS names one, mounted in a mount namespace of its own, so that the mounts go
# with it, whatever happens.
in_root() {
    setsid unshare --mount --propagation private bash -c '
        root=$1
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --rbind /sys "$root/sys"
        if [ -n "$3" ]; then
            mkdir -p "$root/tmp/.X11-unix"
            mount --bind "$3" "$root/tmp/.X11-unix"
        fi
        exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
            LANG=C.UTF-8 ${DISPLAY:+DISPLAY=$DISPLAY} bash -c "$2"
    ' fresh "$1" "$2" "${FRESH_X_SOCKETS:-}"
}
