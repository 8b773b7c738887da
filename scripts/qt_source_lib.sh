# shellcheck shell=bash
# What the scripts that build a Qt of their own from Debian's source share: progress lines, the
# version of the machine's Qt, the key and the cache folder of a build, and the source of
# qt6-base fetched through a private apt state. Sourced, not run; the script that sources it sets
# qt_label (what it builds, for the progress lines) first.

# stage TEXT...: one progress line on standard error.
stage() { echo "-- ${qt_label:?}: $*" >&2; }

# logged LOG SHOWN COMMAND...: runs COMMAND with its output in LOG; when it fails, shows what of
# the log tells why (SHOWN: "end", its last lines, as of a configure; "failed", the build's failed
# steps) and stops the script.
logged() {
    local log=$1 shown=$2
    shift 2
    "$@" >"$log" 2>&1 && return 0
    if [ "$shown" = failed ]; then
        grep -B5 -A20 'FAILED' "$log" | head -n 60 >&2
    else
        tail -n 40 "$log" >&2
    fi
    exit 1
}

# source_version PACKAGE: Debian's source version of an installed binary package, the version
# without a binNMU suffix.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# The source version of the machine's qt6-base, which both the source and the host tools are of.
qt_base_version() { source_version qt6-base-dev-tools; }

# qt_key: the first 12 hex digits of the SHA-256 of standard input, which holds everything the
# build is made with.
qt_key() { sha256sum | cut -c1-12; }

# qt_cache_root NAME KEY: the folder of one cached build, outside the checkout; KELVORA_CACHE
# overrides ~/.cache/kelvora.
qt_cache_root() {
    local cache=${KELVORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvora}
    echo "$cache/qt-$(qt_base_version)-$1-$2"
}

# qt_reuse ROOT PREFIX MODE: when the build in ROOT is done, says so, prints PREFIX and ends the
# script; otherwise ends it with a failure when MODE is --cached (nothing is to be built), and
# makes ROOT anew to build in.
qt_reuse() {
    local root=$1 prefix=$2 mode=$3
    if [ -f "$root/done" ]; then
        stage "reused $prefix"
        echo "$prefix"
        exit 0
    fi
    if [ "$mode" = --cached ]; then
        stage "not built: no $root/done"
        exit 1
    fi
    rm -rf "$root"
    mkdir -p "$root"
}

# qt_private_apt DIR: fills DIR with an apt state of its own whose sources are the machine's own
# archives and suites as deb-src entries (apt-get source needs them), so that the machine's apt
# configuration stays as it is; sets the array apt_options to use it.
qt_private_apt() {
    local apt_dir=$1 file
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
        "$apt_dir/sources.list.d"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" \
            >"$apt_dir/sources.list.d/$(basename "$file")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
    else
        : >"$apt_dir/sources.list"
    fi
    apt_options=(-o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
        -o "Dir::Etc::SourceList=$apt_dir/sources.list"
        -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o Debug::NoLocking=1
        -o APT::Sandbox::User=root)
}

# qt_fetch_source ROOT: downloads and unpacks the source of qt6-base of the machine's version in
# ROOT, and prints the unpacked folder. The private apt state goes into ROOT/apt and is removed.
qt_fetch_source() {
    local root=$1 version
    version=$(qt_base_version)
    qt_private_apt "$root/apt"
    stage "fetching the source of qt6-base $version"
    apt-get "${apt_options[@]}" -qq update >&2
    (cd "$root" && apt-get "${apt_options[@]}" -qq source --download-only \
        "qt6-base=$version" >/dev/null)
    # apt has checked the files against the archive's signed index; dpkg-source, which has no
    # keys to check the signature of the .dsc with, says so in its log.
    (cd "$root" && dpkg-source -x qt6-base_*.dsc >"$root/dpkg-source.log" 2>&1)
    rm -rf "$root/apt"
    ls -d "$root"/qt6-base-*/
}
