// vocato-samplec FORMS SAMPLE OUT   fills the forms with the sample person's
//                                    values: the help screen file
#include <span>

#include "form_source.h"
#include "sample_source.h"
#include "source_io.h"

int main(int argc, char** argv) {
  using namespace vocato::tools;
  return run_compiler("vocato-samplec FORMS SAMPLE OUT",
                      std::span(argv, static_cast<std::size_t>(argc)), 2,
                      [](auto sources, auto& errors) -> std::optional<std::string> {
                        const FormSource forms = load_form_source(sources[0]);
                        // A form with mistakes ends the run here, since checking the sample
                        // against it could report faults that are not the sample's. forms is
                        // const, so its errors are copied.
                        errors = forms.errors;
                        if (!errors.empty()) return std::nullopt;
                        SampleSource sample = load_sample_source(sources[1], forms);
                        errors = std::move(sample.errors);
                        // Nothing is encoded while errors remain; the empty optional goes back
                        // with the list that explains it.
                        if (!errors.empty()) return std::nullopt;
                        return encode_help_screen_records(sample, forms);
                      });
}
