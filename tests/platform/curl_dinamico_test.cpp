/*
 * Covers loading libcurl at run time: a library name that cannot be found must still yield a table
 * of callable functions, and the system's library must load and work.
 */
#include "platform/curl_dinamico.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(CurlDinamico, BibliotecaAusenteFalhaSemQuebrarETemMotivo) {
  std::string falha;
  const FuncoesCurl f = CarregaCurl("libcurl-que-nao-existe.so.9", falha);
  EXPECT_FALSE(f.carregada);
  EXPECT_NE(falha.find("libcurl-que-nao-existe.so.9"), std::string::npos) << falha;
  // Every stand-in answers as a library that could not start.
  EXPECT_EQ(f.global_init(CURL_GLOBAL_DEFAULT), CURLE_FAILED_INIT);
  EXPECT_EQ(f.easy_init(), nullptr);
  EXPECT_EQ(f.easy_setopt(nullptr, CURLOPT_URL, "http://x/"), CURLE_FAILED_INIT);
  EXPECT_EQ(f.easy_perform(nullptr), CURLE_FAILED_INIT);
  // Starts at 7 so that the check below shows the failed call left the variable alone.
  long status = 7;
  EXPECT_EQ(f.easy_getinfo(nullptr, CURLINFO_RESPONSE_CODE, &status), CURLE_FAILED_INIT);
  EXPECT_EQ(status, 7);
  EXPECT_EQ(f.easy_escape(nullptr, "a b", 3), nullptr);
  EXPECT_STRNE(f.easy_strerror(CURLE_OK), "");
  EXPECT_EQ(f.slist_append(nullptr, "X: 1"), nullptr);
  EXPECT_EQ(f.multi_init(), nullptr);
  int ativos = 5, restantes = 5;
  EXPECT_NE(f.multi_perform(nullptr, &ativos), CURLM_OK);
  EXPECT_EQ(ativos, 0);
  EXPECT_EQ(f.multi_info_read(nullptr, &restantes), nullptr);
  EXPECT_EQ(restantes, 0);
  f.easy_cleanup(nullptr);
  f.slist_free_all(nullptr);
  f.free(nullptr);
}

TEST(CurlDinamico, BibliotecaDoSistemaCarregaEFunciona) {
  const FuncoesCurl& f = Curl();
  ASSERT_TRUE(f.carregada) << FalhaCurl();
  EXPECT_EQ(FalhaCurl(), "");
  CURL* c = f.easy_init();
  ASSERT_NE(c, nullptr);
  // A length of 0 makes libcurl measure the string itself; the result is its own allocation, given
  // back through its free.
  char* escapado = f.easy_escape(c, "a b/ç", 0);
  ASSERT_NE(escapado, nullptr);
  EXPECT_STREQ(escapado, "a%20b%2F%C3%A7");
  f.free(escapado);
  EXPECT_EQ(f.easy_setopt(c, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
  f.easy_cleanup(c);
  EXPECT_EQ(&Curl(), &f);
}

}  // namespace
}  // namespace qv
