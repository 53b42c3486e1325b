#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What tools/debian.sh and tools/pacotes_debian.sh share about a Debian system in a folder,
# entered with chroot from inside a mount namespace of their own: its mounts, undone in reverse
# order however the run ends (each script traps desmonta), and a command run in it. Sourced.

montados=()
desmonta() {
    local i
    for ((i = ${#montados[@]} - 1; i >= 0; i--)); do
        umount -l "${montados[i]}" 2>/dev/null || true
    done
    montados=()
}

monta() { # TYPE TARGET [OPTIONS]
    mount -t "$1" ${3:+-o "$3"} "$1" "$2"
    montados+=("$2")
}

# Only what builds and tests need, each one fresh: nothing of the host's /dev or /tmp shows inside.
monta_sistema() { # DIR
    monta proc "$1/proc"
    monta sysfs "$1/sys" ro
    monta devpts "$1/dev/pts" newinstance,ptmxmode=0666,mode=0620,gid=5
    monta tmpfs "$1/dev/shm" mode=1777
    monta tmpfs "$1/tmp" mode=1777
    ln -sf pts/ptmx "$1/dev/ptmx.novo" && mv -f "$1/dev/ptmx.novo" "$1/dev/ptmx"
}

no_sistema() { # DIR COMMAND...: as root inside, with a clean environment
    local dir="$1"
    shift
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# The clone of this commit (FOLDER/clone) becomes the system's tree, which is then mounted as
# above, with the host's name servers.
poe_o_clone() { # SYSTEM FOLDER TREE
    cp /etc/resolv.conf "$1/etc/resolv.conf"
    rm -rf "${1:?}$3"
    mv "$2/clone" "$1$3"
    monta_sistema "$1"
}

# Runs COMMAND in a mount and process namespace of its own and returns its status. However the
# calling script ends, killed included, no process of it and no mount is left: unshare dies with
# the caller (setpriv --pdeathsig, even on SIGKILL, or the trap on any other end; unshare itself
# holds back SIGTERM and SIGINT while it waits), the namespace's first process dies with unshare
# (--kill-child), and every other process and mount in the namespace with that one.
espaco_proprio=""
num_espaco_proprio() { # COMMAND...
    setpriv --pdeathsig KILL unshare --mount --propagation private --pid --fork --kill-child "$@" &
    espaco_proprio=$!
    trap 'kill -KILL "$espaco_proprio" 2>/dev/null || true' EXIT
    local status=0
    wait "$espaco_proprio" || status=$?
    trap - EXIT
    return "$status"
}
