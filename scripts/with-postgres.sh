#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL server on loopback, which the catalogue tests find
# through BRIMVEX_TEST_PG_PORT and BRIMVEX_TEST_PG_PASSWORD.
set -euo pipefail

bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
home=$(mktemp -d)
as_owner=()
if [ "$(id -u)" = 0 ]; then # the server refuses to run as root
    chown postgres "$home"
    as_owner=(setpriv --reuid=postgres --regid=postgres --clear-groups)
fi
postgres() { (cd "$home" && LC_ALL=C "${as_owner[@]}" "$bin/$1" "${@:2}"); }

stop() {
    postgres pg_ctl --pgdata=data --mode=immediate stop >/dev/null 2>&1 || true
    rm -rf "$home"
}
trap stop EXIT

# The punctuation proves that a password cannot break out of the connection string.
password="p;w}d=+%$(od -An -N8 -tx1 /dev/urandom | tr -d ' ')"
(umask 022 && echo "$password" >"$home/password")
port=$((20000 + RANDOM % 10000))
while (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done

postgres initdb --pgdata=data --username=brimvex --pwfile=password --auth=scram-sha-256 \
    --encoding=UTF8 --no-locale --no-sync >/dev/null
postgres pg_ctl --pgdata=data --log=log --wait start \
    --options="-p $port -c listen_addresses=127.0.0.1 -c unix_socket_directories= -c fsync=off" >/dev/null
PGPASSWORD=$password postgres createdb --host=127.0.0.1 --port="$port" --username=brimvex Transformer

BRIMVEX_TEST_PG_PORT=$port BRIMVEX_TEST_PG_PASSWORD=$password "$@"
