/*
 * Checks the envelope of a layout text by taking it apart by hand, then that items survive writing
 * and reading and that an empty or too old text yields no layout.
 */
#include "layout/layout_temporario.h"

#include "common/base64.h"
#include "common/embaralha.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(LayoutTemporario, EnvelopeEIdaEVolta) {
  teste::PastaTemporaria pasta;
  // An empty value, a value with "=" inside and accented text are the cases where splitting an
  // item could go wrong.
  const ItensLayout itens = {{"txtTicker.Text=", "PETR4"}, {"Compara=", "VALE3|200"}, {"Vazio=", ""},
                             {"Texto=", "a=b çé"}};
  const std::string texto = EscreveLayout(itens);
  const size_t sep = texto.find("\xC2\xA0");
  ASSERT_NE(sep, std::string::npos);
  EXPECT_EQ(Desembaralha(texto.substr(0, sep)), "V3.3.00");
  // The separator is two bytes long, hence the 2.
  EXPECT_EQ(DecodificaBase64(texto.substr(sep + 2)),
            "\xC2\xA0txtTicker.Text=PETR4\xC2\xA0"
            "Compara=VALE3|200\xC2\xA0Vazio=\xC2\xA0Texto=a=b çé\xC2\xA0");
  ASSERT_TRUE(LeLayout(texto).layout);
  EXPECT_EQ(LeLayout(texto).layout->itens, itens);

  EXPECT_FALSE(LeLayout("").layout);
  EXPECT_FALSE(LeLayout(Embaralha("V2.1.50") + "\xC2\xA0" + CodificaBase64("\xC2\xA0x=1\xC2\xA0")).layout)
      << "an older body is not read";
  EXPECT_EQ(LeLayout(EscreveLayout({})).layout->itens, ItensLayout{});
}

}  // namespace
}  // namespace qv
