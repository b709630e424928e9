/*
 * Sends hand-written HTTP requests to the service and checks which unusual spellings it accepts
 * and which it refuses. The helpers assemble raw text, so target, media type, range and multipart
 * body arrive exactly as written. The fixture lays out a picture folder with links inside and out
 * of it, then restarts the service on that folder. One table drives the test, and its requests go
 * in order to the same service, so an early sign-up is still there for the later ones.
 */
#include <filesystem>
#include <fstream>

#include "ServiceTest.h"
#include "support/RawSignUp.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Matcher;

// Ten bytes, at offsets 0 to 9. The range 0-5 therefore gives the six bytes "abcdef", and a range
// from 10 starts just past the end and gets a 416.
const std::string PICTURE = "abcdefghij";
// The game's actions report a refusal inside the body, under a status of 200, so the status alone
// does not tell a refused form from an accepted one.
const std::string REFUSED = R"("errcode":"E9001")";
// Asks for a device that has no account, so a form that was read properly is answered with the
// customer number "none".
const std::string LOOK_UP = R"(myObject={"flag":"chk_user_db","device_id":"nobody","adid":""})";
/// A sign-up's fields but the device's.
const std::string SIGN_UP = multipartField("flag", "new_user_db") + multipartField("adid", "") +
                            multipartField("fcode", "Q0005") + multipartField("t_nick", "Rex");

// The length is counted from the form itself, so the body is always complete and a refusal must
// have another cause.
std::string formPost(std::string_view target, std::string_view form,
                     std::string_view type = "application/x-www-form-urlencoded") {
    return fmt::format("POST {} HTTP/1.1\r\nHost: h\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", target, type,
                       form.size(), form);
}

std::string pictureGet(std::string_view target, std::string_view range = "") {
    // The range header brings its own line end. Without a range, the last line end directly
    // follows the Host line and closes the head.
    return fmt::format("GET {} HTTP/1.1\r\nHost: h\r\n{}\r\n", target,
                       range.empty() ? "" : fmt::format("Range: {}\r\n", range));
}

/// A picture folder that holds links, and a service that serves it.
class RequestForms : public ServiceTest {
protected:
    RequestForms() {
        const std::filesystem::path pictures = folder.path() / "pictures";
        std::filesystem::create_directory(pictures);
        std::ofstream(pictures / "a.png") << PICTURE;
        std::ofstream(folder.path() / "secret.txt") << "secret";
        // A relative link is resolved from the folder that holds it, so this one leads out of the
        // pictures to the secret beside them.
        std::filesystem::create_symlink("../secret.txt", pictures / "link.png");
        // The file asked for through this link, passwd, exists on the system. Its 404 therefore
        // comes from leaving the folder and not from a missing file.
        std::filesystem::create_directory_symlink("/etc", pictures / "etc");
        // Stays within the folder, so it shows that links as such are not refused.
        std::filesystem::create_symlink("a.png", pictures / "same.png");
        // The folder must be filled and named in the options before the requests come, hence a
        // restart with a new configuration.
        restart({.config = {.pictureFolder = pictures}});
    }

    TempDir folder;
};

TEST_F(RequestForms, LawfulFormsAreAnsweredAndCraftedOnesRefused) {
    // `status` is compared with the start of the reply, and `reply` with the whole of it, head and
    // body. A reply that must end in a blank line is one with an empty body.
    struct Case {
        std::string request;
        std::string status;
        Matcher<std::string> reply;
    };
    // Most refused forms differ from an accepted one in a single point. The last two, for example,
    // carry the same fields as the sign-ups that succeed, and only the junk after the closing
    // boundary or its absence can explain the refusal. A range in an unknown unit is no error: it
    // is ignored and the whole picture is sent.
    const Case cases[] = {
        // Targets as a proxy writes them.
        {formPost(fmt::format("http://127.0.0.1:{}/android/rauk/action_v1.100.php?ran=0.5", server->port()), LOOK_UP),
         "200 OK", HasSubstr(R"("custno":"none")")},
        {formPost("http://play.example:8080/minigame/game_action6.php", R"(myObject={"info":{"flag":"verchk"}})"),
         "200 OK", HasSubstr(R"("housead_path":"http://play.example:8080/minigame/housead/")")},
        {pictureGet("HTTP://h/minigame/morlix/a.png"), "200 OK", EndsWith("\r\n\r\n" + PICTURE)},
        // A media type in any case, and only that type.
        {formPost("/android/rauk/action_v1.100.php", LOOK_UP, "Application/X-WWW-Form-URLEncoded; charset=UTF-8"),
         "200 OK", HasSubstr(R"("custno":"none")")},
        {formPost("/android/rauk/action_v1.100.php", LOOK_UP, "application/x-www-form-urlencoded-not"), "200 OK",
         HasSubstr(REFUSED)},
        // Range units.
        {pictureGet("/minigame/morlix/a.png", "BYTES=0-5"), "206 Partial Content", EndsWith("\r\n\r\nabcdef")},
        {pictureGet("/minigame/morlix/a.png", "items=0-5"), "200 OK", EndsWith("\r\n\r\n" + PICTURE)},
        {pictureGet("/minigame/morlix/a.png", "items=0-1,3-4"), "200 OK", EndsWith("\r\n\r\n" + PICTURE)},
        {pictureGet("/minigame/morlix/a.png", "Bytes=10-"), "416 Range Not Satisfiable", EndsWith("\r\n\r\n")},
        // Links in the picture folder.
        {pictureGet("/minigame/morlix/link.png"), "404 Not Found", EndsWith("\r\n\r\n")},
        {pictureGet("/minigame/housead/etc/passwd"), "404 Not Found", EndsWith("\r\n\r\n")},
        {pictureGet("/minigame/morlix/same.png"), "200 OK", EndsWith("\r\n\r\n" + PICTURE)},
        // Sign-ups: the boundary's name in any case, and bodies that a strict reading refuses.
        {rawSignUp(fmt::format("multipart/form-data; BOUNDARY={}", SIGN_UP_BOUNDARY),
                   SIGN_UP + multipartField("device_id", "fresh") + MULTIPART_END),
         "200 OK", HasSubstr(R"("errcode":"TRUE")")},
        {rawSignUp(fmt::format("Multipart/Form-Data; charset=utf-8; Boundary=\"{}\"", SIGN_UP_BOUNDARY),
                   SIGN_UP + multipartField("device_id", "fresh") + MULTIPART_END),
         "200 OK", HasSubstr(R"("errcode":"TRUE")")},
        {rawSignUp(MULTIPART_TYPE,
                   SIGN_UP + fmt::format("--{}\r\n\r\nname=\"device_id\"\r\n\r\ndevice\r\n", SIGN_UP_BOUNDARY) +
                       MULTIPART_END),
         "200 OK", HasSubstr(REFUSED)},
        {rawSignUp(MULTIPART_TYPE,
                   SIGN_UP + multipartPart("Content-Type: text/plain; name=\"device_id\"", "device") + MULTIPART_END),
         "200 OK", HasSubstr(REFUSED)},
        {rawSignUp(
             MULTIPART_TYPE,
             SIGN_UP + multipartPart("Content-Disposition: attachment; name=\"device_id\"", "device") + MULTIPART_END),
         "200 OK", HasSubstr(REFUSED)},
        {rawSignUp(MULTIPART_TYPE,
                   SIGN_UP +
                       multipartPart("Content-Disposition: form-data; name=\"device_id\"\r\nnot a header", "fresh") +
                       MULTIPART_END),
         "200 OK", HasSubstr(REFUSED)},
        {rawSignUp(MULTIPART_TYPE,
                   SIGN_UP + multipartField("device_id", "fresh") + fmt::format("--{}--junk\r\n", SIGN_UP_BOUNDARY)),
         "200 OK", HasSubstr(REFUSED)},
        {rawSignUp(MULTIPART_TYPE, SIGN_UP + multipartField("device_id", "fresh")), "200 OK", HasSubstr(REFUSED)},
    };
    for (const auto& [request, status, reply] : cases) {
        // A reply that does not come within three seconds becomes "no answer", which fails the
        // checks below with a readable message.
        const std::string received = exchange(server->port(), request, std::chrono::seconds(3)).value_or("no answer");
        EXPECT_THAT(received, testing::AllOf(testing::StartsWith("HTTP/1.1 " + status), reply)) << request;
        // Checked for accepted requests too: a form that is read loosely could otherwise pass
        // while its reply gives away the number of the fixture's account.
        EXPECT_THAT(received, testing::Not(HasSubstr(custno))) << "the account of another device";
    }
}

}  // namespace
}  // namespace test
