#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/file.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

namespace service {

/// The body of an answer: a text made in memory, or a span of an open file that is read a piece at a time as the
/// socket takes it, so that a large picture costs its connection one small buffer however slowly it is sent.
struct Payload {
    class writer;

    class value_type {
    public:
        value_type() = default;
        value_type& operator=(std::string text) {
            _text = std::move(text);
            _file = {};
            return *this;
        }
        /// Sends `count` bytes of `file`, from `first`.
        void assign(boost::beast::file file, std::uint64_t first, std::uint64_t count);
        void clear() { *this = std::string(); }

        std::uint64_t size() const { return _file.is_open() ? _count : _text.size(); }
        /// Empty while a file is sent.
        const std::string& text() const { return _text; }

    private:
        friend class writer;
        std::string _text;
        boost::beast::file _file;
        std::uint64_t _first = 0;
        std::uint64_t _count = 0;
    };

    static std::uint64_t size(const value_type& body) { return body.size(); }

    /// Hands the body to the serializer: the text at once, a file one piece after another.
    class writer {
    public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool isRequest, class Fields>
        writer(boost::beast::http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(boost::beast::error_code& error);
        boost::optional<std::pair<const_buffers_type, bool>> get(boost::beast::error_code& error);

    private:
        value_type& _body;
        std::uint64_t _left = 0;
        std::unique_ptr<char[]> _piece;
    };
};

}  // namespace service
