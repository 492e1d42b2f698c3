#include "Player/Desktop/FilmLocation.h"

#include <gtest/gtest.h>

namespace KivUICore::Player {

namespace {

TEST(FilmLocation, PathIsShownAsItIs) {
    for (const char* path :
         {"", "film.mkv", "/a@b/c:d@e?f#g.mkv", "a/http://user:word@host/", "user:word@host"}) {
        EXPECT_EQ(shownLocation(path), path);
    }
    EXPECT_EQ(shownLocation("file:///a@b/what?#1.mkv"), "file:///a@b/what?#1.mkv");
}

TEST(FilmLocation, UrlIsShownWithoutUserAndPassword) {
    EXPECT_EQ(shownLocation("http://host/film.mkv"), "http://host/film.mkv");
    EXPECT_EQ(shownLocation("http://user:word@host:80/film.mkv"), "http://host:80/film.mkv");
    EXPECT_EQ(shownLocation("https://token@host"), "https://host");
    EXPECT_EQ(shownLocation("http://user:wo@rd@[::1]:80/@me/film.mkv"), "http://[::1]:80/@me/film.mkv");
    EXPECT_EQ(shownLocation("http://[::1]/@me"), "http://[::1]/@me");
    EXPECT_EQ(shownLocation("http://host:8080/@me"), "http://host:8080/@me");
}

TEST(FilmLocation, PasswordThatBelongsToNoUrlIsHiddenAsWell) {
    EXPECT_EQ(shownLocation("http://user:wo/rd@host/film.mkv"), "http://host/film.mkv");
    EXPECT_EQ(shownLocation("http://user:wo?rd@host/film.mkv"), "http://host/film.mkv");
    EXPECT_EQ(shownLocation("http://user:w rd'@host/film.mkv"), "http://host/film.mkv");
    EXPECT_EQ(shownLocation("other://http://user:word@host/film.mkv"), "other://host/film.mkv");
}

TEST(FilmLocation, UrlIsShownWithoutItsQuery) {
    EXPECT_EQ(shownLocation("http://host/film.mkv?token=1 2'3"), "http://host/film.mkv?…");
    EXPECT_EQ(shownLocation("http://host/film.mkv#token=123"), "http://host/film.mkv#…");
}

TEST(FilmLocation, UrlsInATextAreShownWithoutSecrets) {
    EXPECT_EQ(withoutSecrets("no secret @ all: 1://"), "no secret @ all: 1://");
    EXPECT_EQ(withoutSecrets("cannot open 'http://a:b@host/c?d=e': tcp://f:g@host failed @ last"),
              "cannot open 'http://host/c?…': tcp://host failed @ last");
    EXPECT_EQ(withoutSecrets("://http://a:b@c ://d:e@f"), "://c ://f");
}

TEST(FilmLocation, FilmIsNamedAfterItsFile) {
    EXPECT_EQ(nameOf("/films/a film.mkv"), "a film.mkv");
    EXPECT_EQ(nameOf("file:///films/what%3F%20now?.mkv"), "what? now?.mkv");
    EXPECT_EQ(nameOf("http://user:word@host:80/films/a%20film.mkv?token=1/2"), "a film.mkv");
    EXPECT_EQ(nameOf("http://host/100%.mkv"), "100%.mkv");
}

TEST(FilmLocation, FilmThatIsNoFileIsNamedAfterItsServer) {
    for (const char* url : {"http://user:word@host", "http://user:word@host/", "http://host//?token=12"}) {
        EXPECT_EQ(nameOf(url), "host") << url;
    }
}

} // namespace

} // namespace KivUICore::Player
