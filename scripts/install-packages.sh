#!/usr/bin/env bash
# Installs the Debian packages named, through apt-get, with sudo when not root.
set -euo pipefail
(($#)) || exit 0
echo "Installing: $*"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$@"
