#!/usr/bin/env bash
# What `./test.sh` costs on a fresh Debian 12 machine: the packages it installs and the time that
# takes, then the time of the whole run of the checks and its outcome.
#
# The fresh machine is bench/fresh_root.sh's root. git is installed in it first (whoever cloned
# the repository has it; its packages are not counted) and the commit is cloned into it. Then,
# as root inside it, `scripts/install-deps.sh test` (what ./test.sh installs first) and ./test.sh
# run one after the other, each timed; the second finds nothing left to install. Their output
# goes to WORK/install.log and WORK/test.log.
#
# Usage: bench/fresh_test.sh [commit] [work folder]   (as root; needs debootstrap)
set -euo pipefail
commit=$(git -C "$(dirname "$0")/.." rev-parse "${1:-HEAD}")
work=${2:-/var/tmp/kelvora-fresh}
checkout=$(cd "$(dirname "$0")/.." && pwd)
"$checkout/scripts/install-deps.sh" fresh
source "$checkout/bench/fresh_root.sh"

root=$(fresh_root "$work")
in_root "$root" "apt-get update -qq && apt-get install -y -qq git" >"$work/git.log" 2>&1
rm -f "$root/var/cache/apt/archives/"*.deb
git clone -q "$checkout" "$root/root/kelvora"
git -C "$root/root/kelvora" checkout -q "$commit"
read -r packages_before kib_before < <(installed "$root")

# timed NAME COMMAND: runs the command in the root; prints its seconds and exit status.
timed() {
    local started=$SECONDS status=0
    in_root "$root" "cd /root/kelvora && $2" >"$work/$1.log" 2>&1 || status=$?
    echo "$1: $((SECONDS - started)) s, exit status $status"
    return "$status"
}
echo "commit $(git -C "$checkout" rev-parse --short "$commit")"
timed install "scripts/install-deps.sh test"
read -r packages_after kib_after < <(installed "$root")
read -r downloaded lists < <(downloaded "$root")
echo "packages installed: $((packages_after - packages_before))"
echo "downloaded: ${downloaded} MB of packages, ${lists} MB of package lists"
echo "installed: $(((kib_after - kib_before) / 1024)) MB"
timed test ./test.sh
