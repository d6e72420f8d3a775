/*
 * Takes a guest through account registration and then phone binding, and checks that the password,
 * code and phone number typed on the way show up in no printed or recorded line. Node tree dumps
 * are gathered during the flow and joined at the end with the log and the host's recorded calls.
 * Sends of requests that the secrets table declares are left out of that search; their bodies are
 * decoded instead and searched without the declared fields. A dump shows only what the scene holds
 * at that moment, so snapshots have to be taken while a page or notice is still open.
 */
#include "host/CallLine.h"
#include "sim/TreePrinter.h"
#include "src/usercenter/UserCenterSecrets.h"
#include "tests/usercenter/UserCenterFixture.h"

#include <algorithm>

namespace {

// None of the three values occurs inside another, so a hit points at one secret alone.
const std::string kPassword = "S3cretPw!";
const std::string kCode = "908172";
const std::string kPhone = "13987654321";

class SecretsStayOutOfOutputTest : public UserCenterFixture {
protected:
    // A secret in clear, or as the hex the recording host writes bodies in.
    static bool reveals(const std::string& text, const std::string& secret)
    {
        return text.find(secret) != std::string::npos || text.find(host::CallLine::hex(secret)) != std::string::npos;
    }
    // Null means that the table does not list the command; the caller then searches the whole
    // body.
    static const SecretRequest* secretRequest(int command)
    {
        const auto requests = userCenterSecretRequests();
        const auto found = std::find_if(requests.begin(), requests.end(),
                                        [command](const SecretRequest& r) { return r.command == command; });
        return found == requests.end() ? nullptr : &*found;
    }
    void snapshotTree()
    {
        // Appends to the earlier dumps, so a page that has closed since is still searched at the
        // end.
        for (auto& line : TreePrinter::lines(*scene)) trees.push_back(std::move(line));
    }
    // Every line the session printed or recorded, but the sends of requests
    // declared as carrying a secret: their printers must mask what the table names.
    std::vector<std::string> output() const
    {
        std::vector<std::string> lines = logged;
        lines.insert(lines.end(), trees.begin(), trees.end());
        for (const auto& call : host->calls()) {
            bool declaredSend = false;
            for (const auto& request : userCenterSecretRequests()) {
                // The space after the number makes it match as a whole: without it, a declared
                // command 82 would also hide the sends of 828.
                declaredSend |= call.starts_with("host_send_command " + std::to_string(request.command) + " ");
            }
            if (!declaredSend) lines.push_back(call);
        }
        return lines;
    }
    // The sent bodies hold the secrets only in the fields the table names.
    void expectSecretsOnlyInDeclaredFields() const
    {
        for (const auto& send : host->loginCommands()) {
            const auto* request = secretRequest(send.command);
            std::string rest = send.body;
            // The body of an undeclared command is searched as raw bytes. Protobuf stores string
            // fields unencoded, so a secret in one would still be found.
            if (request) {
                auto table = ProtobufHelper::funcGetProtobuf().decode(request->message, send.body);
                ASSERT_TRUE(table);
                auto json = table->toJson();
                // Removes only the declared fields, so a secret copied into another field of the
                // same request stays in the JSON and fails the test.
                for (const auto field : request->fields) json.erase(std::string(field));
                rest = json.dump();
            }
            for (const auto* secret : {&kPassword, &kCode, &kPhone}) {
                EXPECT_FALSE(reveals(rest, *secret)) << "command " << send.command << " carries a secret undeclared";
            }
        }
    }

    std::vector<std::string> trees;
};

TEST_F(SecretsStayOutOfOutputTest, RegistrationAndBindingShowNoPasswordCodeOrNumber)
{
    // Opening as a guest makes the not bound button lead to registration.
    open(false);
    tap(center->binding()->nobangdingbtn);
    auto accountPage = page(TAG::BOUNDACCOUNTLAYER);
    type("accountBox", "player1", accountPage);
    type("passwordBox", kPassword, accountPage);
    type("confirmBox", kPassword, accountPage);
    // Both password boxes are filled and the page is still open here.
    snapshotTree();
    tapNamed("OkBtn", accountPage);
    tapNamed("tipsOkBtn", accountPage);
    snapshotTree();
    bindReply(CMD::LOGIN_SERVER_ACCOUNT_BIND, "SUCCESS");
    snapshotTree();
    closeNotice();

    // The same button is now expected to open the phone page, though the test has not touched
    // player field 15 since opening.
    tap(center->binding()->nobangdingbtn);
    auto phonePage = page(TAG::BANGDINGSHOUJILAYER);
    ASSERT_NE(phonePage, nullptr);
    type("phoneBox", kPhone, phonePage);
    tapNamed("zhengchanggetbtn", phonePage);
    verifyCodeReply("OK");
    type("codeBox", kCode, phonePage);
    snapshotTree();
    tapNamed("quedingbindbtn", phonePage);
    bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "SUCCESS", 20);
    snapshotTree();
    closeNotice();
    snapshotTree();
    center->removeFromParent();

    // Guards against an empty pass: a flow that stopped early would leave little output to search
    // and reveal nothing.
    ASSERT_EQ(host->loginCommands().size(), 4u) << "828, 9025, 825 and 826";
    for (const auto& line : output()) {
        for (const auto* secret : {&kPassword, &kCode, &kPhone}) {
            EXPECT_FALSE(reveals(line, *secret)) << line;
        }
    }
    expectSecretsOnlyInDeclaredFields();
    // Shows that the typed password really reached the host, so its absence from the output does
    // not come from lost input.
    EXPECT_EQ(host->playerField(17), host::Value(kPassword)) << "the host's password field has it";
}

}  // namespace
