/* A display whose connections are cut, as an X server that dies cuts them,
 * at a moment the test chooses, for the window tests:
 *
 *   xcut N MS
 *
 * listens as a display of its own (the first free number from 600 on,
 * written on standard output once it listens), passes every connection on
 * to display :N, and MS milliseconds after the first connection came cuts
 * them all and ends. Ends with status 2 when no connection comes within
 * 20 s, and with 1 on a fault of its own.
 */
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

enum { kMaxLinks = 16 };

struct Link {
    int client, server;
};

static long long NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

/* The abstract name of a display's socket, as Xlib looks for it first. */
static socklen_t DisplayAddress(int n, struct sockaddr_un* a) {
    memset(a, 0, sizeof *a);
    a->sun_family = AF_UNIX;
    int len = snprintf(a->sun_path + 1, sizeof a->sun_path - 1, "/tmp/.X11-unix/X%d", n);
    return (socklen_t)(offsetof(struct sockaddr_un, sun_path) + 1 + (size_t)len);
}

/* A connection to display :n, by its abstract name or by its file. */
static int ConnectTo(int n) {
    struct sockaddr_un a;
    socklen_t len = DisplayAddress(n, &a);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    if (connect(fd, (struct sockaddr*)&a, len) == 0) return fd;
    memmove(a.sun_path, a.sun_path + 1, sizeof a.sun_path - 1);
    if (connect(fd, (struct sockaddr*)&a, sizeof a) == 0) return fd;
    close(fd);
    return -1;
}

/* Claims the first free display number from 600 on; its abstract name is
 * taken by one process only, and a lock file marks a server's. */
static int Listen(int* number) {
    for (int n = 600; n < 1000; ++n) {
        char lock[64];
        snprintf(lock, sizeof lock, "/tmp/.X%d-lock", n);
        if (access(lock, F_OK) == 0) continue;
        struct sockaddr_un a;
        socklen_t len = DisplayAddress(n, &a);
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return -1;
        if (bind(fd, (struct sockaddr*)&a, len) == 0 && listen(fd, 8) == 0) {
            *number = n;
            return fd;
        }
        close(fd);
    }
    return -1;
}

/* Passes what came on one side to the other; 0 once either side ended. */
static int Pass(int from, int to) {
    char buf[65536];
    ssize_t n = read(from, buf, sizeof buf);
    if (n <= 0) return 0;
    for (ssize_t done = 0; done < n;) {
        ssize_t w = write(to, buf + done, (size_t)(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return 0;
        done += w;
    }
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: xcut N MS\n");
        return 1;
    }
    /* A side that ended makes its write fail, not this process. */
    signal(SIGPIPE, SIG_IGN);
    const int target = atoi(argv[1]);
    const long long after = atoll(argv[2]);
    int number = 0;
    const int listener = Listen(&number);
    if (listener < 0) {
        perror("xcut: no display number to listen as");
        return 1;
    }
    printf("%d\n", number);
    fflush(stdout);

    struct Link links[kMaxLinks];
    int count = 0;
    const long long started = NowMs();
    long long cut = -1;
    for (;;) {
        const long long now = NowMs();
        if (cut < 0 && now - started > 20000) return 2;
        if (cut >= 0 && now >= cut) break;
        struct pollfd fds[1 + 2 * kMaxLinks];
        fds[0] = (struct pollfd){listener, POLLIN, 0};
        for (int i = 0; i < count; ++i) {
            fds[1 + 2 * i] = (struct pollfd){links[i].client, POLLIN, 0};
            fds[2 + 2 * i] = (struct pollfd){links[i].server, POLLIN, 0};
        }
        const int wait = cut < 0 ? 100 : (int)(cut - now);
        if (poll(fds, (nfds_t)(1 + 2 * count), wait) < 0) {
            if (errno == EINTR) continue;
            perror("xcut: poll");
            return 1;
        }
        for (int i = 0; i < count; ++i) {
            const short c = fds[1 + 2 * i].revents, s = fds[2 + 2 * i].revents;
            int open = 1;
            if (c & (POLLIN | POLLHUP | POLLERR)) open = Pass(links[i].client, links[i].server);
            if (open && (s & (POLLIN | POLLHUP | POLLERR)))
                open = Pass(links[i].server, links[i].client);
            if (!open) {
                /* One side ended: so does the other, as with a real server. */
                close(links[i].client);
                close(links[i].server);
                links[i] = links[--count];
                fds[1 + 2 * i] = fds[1 + 2 * count];
                fds[2 + 2 * i] = fds[2 + 2 * count];
                --i;
            }
        }
        /* Taken after the links polled above, which alone have revents. */
        if ((fds[0].revents & POLLIN) && count < kMaxLinks) {
            const int client = accept(listener, NULL, NULL);
            if (client >= 0) {
                const int server = ConnectTo(target);
                if (server < 0) {
                    fprintf(stderr, "xcut: cannot reach display :%d\n", target);
                    return 1;
                }
                links[count++] = (struct Link){client, server};
                if (cut < 0) cut = NowMs() + after;
            }
        }
    }
    /* The cut: every connection ends at once, and no new one is taken. */
    close(listener);
    for (int i = 0; i < count; ++i) {
        shutdown(links[i].client, SHUT_RDWR);
        close(links[i].client);
        close(links[i].server);
    }
    return 0;
}
