// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The phrases sent for the homographs come out right: each text of a plan is
// rendered with espeak-ng (the voice behind speech-dispatcher on Debian) to a
// WAV file, which must hold sound, and its phonemes must be the intended
// reading. Skipped where espeak-ng is not installed.
#include "CarrierPhrases.h"
#include "SpeechPlan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

bool haveEspeak() {
    return std::system("command -v espeak-ng >/dev/null 2>&1") == 0;
}

class EspeakCheck : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveEspeak())
            GTEST_SKIP() << "espeak-ng is not installed";
        dir = fs::temp_directory_path() /
              ("brevanta-speech-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // The text goes through a file, never through the shell.
    fs::path textFile(const std::string& text) {
        const fs::path file = dir / "text.txt";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::uintmax_t renderedBytes(const std::string& text) {
        const fs::path wav = dir / "out.wav";
        fs::remove(wav);
        const std::string command = "espeak-ng -v en-gb -w '" + wav.string() + "' -f '" +
                                    textFile(text).string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0 || !fs::exists(wav))
            return 0;
        return fs::file_size(wav);
    }

    std::string phonemes(const std::string& text) {
        const std::string command =
            "espeak-ng -q --ipa -v en-gb -f '" + textFile(text).string() + "' 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string out;
        char buffer[512];
        for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
            out.append(buffer, n);
        return out;
    }

    fs::path dir;
};

TEST_F(EspeakCheck, EveryPhraseOfTheHomographsIsReadAsMeant) {
    // espeak-ng's own symbols: ɹ for r, ɛ for e, stress before the vowel.
    struct Case {
        SpeechPlan plan;
        std::vector<const char*> sounds; // one per spoken step, in order
    };
    const Case cases[] = {
        {PlanVerbForms({"read", "read", "read"}), {"ɹˈiːd", "ɹˈɛd", "ɹˈɛd"}},
        {PlanVerbForms({"wind", "wound", "wound"}), {"wˈaɪnd", "wˈaʊnd", "wˈaʊnd"}},
        {PlanVerbForms({"tear", "tore", "torn"}), {"tˈeə", "tˈɔː", "tˈɔːn"}},
        {PlanVerbForms({"lead", "led", "led"}), {"lˈiːd", "lˈɛd", "lˈɛd"}},
        {PlanVerbForms({"sow", "sowed", "sown/sowed"}), {"sˈəʊ", "sˈəʊd", "sˈəʊn", "sˈəʊd"}},
        {PlanVerbForms({"dive", "dived/dove", "dived"}), {"dˈaɪv", "dˈaɪvd", "dˈəʊv", "dˈaɪvd"}},
        {PlanTypedVerb("live", {"live", "lived", "lived"}), {"lˈɪv", "lˈɪvd", "lˈɪvd"}},
        {PlanSentence("read"), {"ɹˈiːd"}},
    };
    for (const Case& c : cases) {
        std::size_t said = 0;
        for (const SpeechStep& step : c.plan) {
            if (step.kind != SpeechStep::Kind::Say)
                continue;
            ASSERT_LT(said, c.sounds.size()) << step.text;
            EXPECT_GT(renderedBytes(step.text), 1000u) << "no sound for \"" << step.text << "\"";
            const std::string heard = phonemes(step.text);
            EXPECT_NE(heard.find(c.sounds[said]), std::string::npos)
                << "\"" << step.text << "\" is read /" << heard << "/, not with " << c.sounds[said];
            ++said;
        }
        EXPECT_EQ(said, c.sounds.size());
    }
}

} // namespace
