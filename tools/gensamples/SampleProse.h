// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// English-like sample prose for the generated collections: sentences from a small grammar whose word
// slots draw from vocabularies with Zipf-like frequencies, so that a search for a common word such as
// "prayer" finds a plausible share of the records. The texts carry the markup that records use:
// <p>, <br>, <ul><li>, <u> and <b>.

#include "SampleRandom.h"

#include <string>

namespace mirtovan {

class SampleProse {
public:
    // Number of topics; a book keeps one topic, whose nouns then come up more often in its records.
    static int TopicCount();

    // A record's text: one sentence to several kilobytes, on one line.
    std::string RecordText(SampleRandom& random, int topic) const;
    // A short title in title case, such as "On Water and the Journey"; never holds "|", "=" or a line break.
    std::string Title(SampleRandom& random, int topic) const;
    // A person's name, such as "Harun bin Salim"; common names come up more often.
    std::string PersonName(SampleRandom& random) const;

private:
    std::string Sentence(SampleRandom& random, int topic) const;
    std::string Clause(SampleRandom& random, int topic, int depth) const;
    std::string NounPhrase(SampleRandom& random, int topic) const;
    std::string_view Noun(SampleRandom& random, int topic) const;
    std::string Paragraph(SampleRandom& random, int topic, int sentences) const;
    std::string List(SampleRandom& random, int topic) const;
};

} // namespace mirtovan
